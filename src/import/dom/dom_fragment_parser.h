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
    void MoveTo(DOM::Element* element) {
        current = element;
        unreadDepth = 0;
    }

    /// Each of these does nothing unless the cursor is open.
    void Append(DOM::Node& node) { DOM::Node::AppendChild(node, current, nodes); }
    void Descend(DOM::Element& element) {
        if (unreadDepth > 0) {
            ++unreadDepth;
            return;
        }
        Append(element);
        current = IsOpen() ? &element : nullptr;
    }
    /// An element that the parser does not read, of another vocabulary or of a name that the import does not know,
    /// is left out together with every element inside it, so that none of them is taken for a child of the element
    /// around it: the r elements inside an rPh are no runs of their si. Their texts still join that element's.
    void DescendUnread() {
        if (IsOpen())
            ++unreadDepth;
    }
    /// Leaves an element that was descended into, read or not.
    void Ascend() {
        if (unreadDepth > 0)
            --unreadDepth;
        else
            current = IsOpen() ? current->Parent() : nullptr;
    }

private:
    Arena& nodes;
    DOM::Element* current = nullptr;
    std::size_t unreadDepth = 0;  ///< Of the elements left out that are open.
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
    /// For the elements of other vocabularies. They do nothing outside a fragment.
    void StartUnreadElement() { cursor.DescendUnread(); }
    void EndUnreadElement() { cursor.Ascend(); }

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
        if (!element.IsIn(vocabulary)) {
            cursor.DescendUnread();
            return;
        }
        if (element.Id() == rootId) {
            root = &element;
            cursor.MoveTo(root);
        } else {
            cursor.Descend(element);
        }
    }

    void EndElement(DOM::ElementId id, DOM::NamespaceId namespaceId) override {
        cursor.Ascend();
        if (!vocabulary.Contains(namespaceId) || id != rootId || root == nullptr)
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
