#pragma once

#include <vector>

#include "common/result_codes.h"
#include "import/dom/xml_node_receiver.h"

namespace QuorvaneFilters::Import::Parsers {

/// Builds a tree from the events below one element.
class FragmentCursor {
public:
    explicit FragmentCursor(Arena& nodes) : nodes(nodes) {}

    bool IsOpen() const { return current != nullptr; }
    void MoveTo(DOM::Element* element) { current = element; }

    /// Each of these does nothing unless the cursor is open.
    void Append(DOM::Node& node) { DOM::Node::AppendChild(node, current, nodes); }
    void Descend(DOM::Element& element) {
        Append(element);
        current = IsOpen() ? &element : nullptr;
    }
    void Ascend() { current = IsOpen() ? current->Parent() : nullptr; }

private:
    Arena& nodes;
    DOM::Element* current = nullptr;
};

/// A part parser that collects each subtree of interest, works on it when it ends, and then lets go of it.
template <typename State>
class DomFragmentParser : public XmlNodeReceiver {
public:
    void Text(DOM::TextNode& text) override { cursor.Append(text); }

protected:
    virtual bool IsFragmentEnd(DOM::ElementId id) const = 0;
    /// `id` is that of the end tag. In broken markup it can differ from the root's.
    virtual void ProcessFragment(DOM::ElementId id, const DOM::Element& root) = 0;

    void BeginFragment(DOM::Element& element, State newState) {
        root = &element;
        cursor.MoveTo(root);
        stateStack.push_back(state);
        state = newState;
    }

    void StartFragmentElement(DOM::Element& element) { cursor.Descend(element); }

    void EndFragmentElement(DOM::ElementId id) {
        if (!cursor.IsOpen() || stateStack.empty())
            Fail(FilterResult::Failed);
        if (!IsFragmentEnd(id)) {
            cursor.Ascend();
            return;
        }
        ProcessFragment(id, *root);
        root = nullptr;
        cursor.MoveTo(nullptr);
        Nodes().Reset();
        state = stateStack.back();
        stateStack.pop_back();
    }

    State state{};

private:
    DOM::Element* root = nullptr;
    FragmentCursor cursor{Nodes()};
    std::vector<State> stateStack;
};

/// Lets a parser pass over an element together with all that is inside it.
class SubtreeSkipper {
public:
    /// Skips the element that is starting, unless it belongs to another known vocabulary: wrappers such as
    /// mc:AlternateContent are transparent.
    void Skip(const DOM::Element& element) {
        if (element.IsIn(DOM::kSpreadsheetMl) || !element.HasKnownNamespace())
            depth = 1;
    }

    /// Whether the event belongs to a skipped element. Ask for every event.
    bool SkipsStart() { return depth > 0 && ++depth > 0; }
    bool SkipsEnd() { return depth > 0 && --depth >= 0; }

private:
    int depth = 0;
};

/// A parser for a part that is one flat list: it collects the root and hands over its children when it ends.
class ListPartParser : public XmlNodeReceiver {
public:
    void StartElement(DOM::Element& element) override {
        if (!element.IsIn(vocabulary))
            return;
        if (element.Id() == rootId) {
            root = &element;
            cursor.MoveTo(root);
        } else {
            cursor.Descend(element);
        }
    }

    void EndElement(DOM::ElementId id, DOM::NamespaceId namespaceId) override {
        if (!vocabulary.Contains(namespaceId))
            return;
        cursor.Ascend();
        if (id != rootId || root == nullptr)
            return;
        for (const DOM::Element& item : root->ChildElements())
            AddItem(item);
        root = nullptr;
    }

protected:
    ListPartParser(DOM::Vocabulary vocabulary, DOM::ElementId rootId) : vocabulary(vocabulary), rootId(rootId) {}

    virtual void AddItem(const DOM::Element& item) = 0;

private:
    DOM::Vocabulary vocabulary;
    DOM::ElementId rootId;
    DOM::Element* root = nullptr;
    FragmentCursor cursor{Nodes()};
};

}  // namespace QuorvaneFilters::Import::Parsers
