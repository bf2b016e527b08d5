// The bridge from the markup tree, which has names, to the part parsers, which compare ids.
#include <cstdint>
#include <utility>

#include "import/dom/namespace_scope.h"
#include "import/dom/xml_node_receiver.h"
#include "markup/dom/character_data.h"
#include "markup/dom_parser.h"
#include "markup/xml_document_reader.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

namespace Markup = ::Parsers;

using DOM::AttributeId;
using DOM::ElementId;
using DOM::NamespaceId;

// Turns each step of the markup walk into an event for the receiver. Text is held back until the
// next element event, so the receiver gets it in one piece.
class EventBridge {
public:
    EventBridge(XmlNodeReceiver& receiver, MemoryCeiling& ceiling) : receiver(receiver), namespaces(ceiling) {}

    void ForwardStartElement(const Markup::Element& element) {
        FlushPendingText();
        // Must come before the lookups in MakeDomElement: a tag may use a prefix that it declares
        // itself.
        namespaces.Enter(element);
        receiver.StartElement(MakeDomElement(element));
    }

    void ForwardEndElement(const Markup::Element& element) {
        // The receiver may reset its arena while it handles the end, and the pending text lives
        // there, so it has to be handed over first.
        FlushPendingText();
        const ElementId id = IdOf(element);
        // An element of unknown name gets the unknown namespace here as it did at its start, so
        // both events look alike to the receiver.
        receiver.EndElement(id, id != ElementId::Unknown ? namespaces.Find(element.Prefix()) : NamespaceId::Unknown);
        // Only now, since the end tag's own prefix may be bound by this element.
        namespaces.Leave(element);
    }

    /// Comments can cut a text into several nodes.
    void AddText(std::u16string_view text) {
        if (pendingText == nullptr)
            pendingText = receiver.Nodes().Make<DOM::TextNode>(text);
        else
            pendingText->Append(receiver.Nodes(), text);
    }

private:
    static ElementId IdOf(const Markup::Element& element) {
        return static_cast<ElementId>(DOM::ImportElementNameTable.Find(element.Name()));
    }

    void FlushPendingText() {
        // Cleared before the call, so that later text starts a new node.
        if (pendingText != nullptr)
            receiver.Text(*std::exchange(pendingText, nullptr));
    }

    DOM::Element& MakeDomElement(const Markup::Element& element) {
        Arena& nodes = receiver.Nodes();
        const ElementId id = IdOf(element);
        if (id == ElementId::Unknown)
            return *nodes.Make<DOM::Element>(id, NamespaceId::Unknown, std::span<const DOM::Attribute>());

        const NamespaceId namespaceId = namespaces.Find(element.Prefix());
        // Room for all the attributes of the tag; those skipped below leave the tail unused, and
        // `first(count)` cuts it off.
        const std::span attributes = nodes.MakeArray<DOM::Attribute>(element.Attributes().size());
        std::size_t count = 0;
        for (const Markup::BasicAttribute& attribute : element.Attributes()) {
            // A namespace declaration is no attribute of its element: xmlns:r on a cell is not its reference.
            if (attribute.FullName().declaresNamespace)
                continue;
            const auto name = static_cast<AttributeId>(DOM::ImportAttributeNameTable.Find(attribute.Name()));
            if (name == AttributeId::Unknown)
                continue;
            const NamespaceId own = attribute.Prefix().empty() ? namespaceId : namespaces.Find(attribute.Prefix());
            attributes[count++] = {attribute.Value(), own != NamespaceId::Unknown ? own : namespaceId, name};
        }
        return *nodes.Make<DOM::Element>(id, namespaceId, attributes.first(count));
    }

    XmlNodeReceiver& receiver;
    DOM::TextNode* pendingText = nullptr;
    DOM::NamespaceScope namespaces;
};

}  // namespace

void ParseXmlPart(XmlNodeReceiver& receiver, std::span<std::uint8_t> bytes, MemoryCeiling* ceiling) {
    // Stands in when there is no ceiling. It is declared before the bridge, and so outlives the
    // scope that charges to it.
    MemoryCeiling uncounted(SIZE_MAX);
    receiver.Nodes().ChargeTo(ceiling);
    Markup::DOMParser parser(ceiling);
    Markup::XmlDocumentReader reader(*parser.Parse(bytes));
    EventBridge bridge(receiver, ceiling != nullptr ? *ceiling : uncounted);
    while (const Markup::XmlDocumentReader::Step step = reader.Next()) {
        if (const Markup::Element* element = Markup::AsElement(step.node)) {
            if (!step.leaving)
                bridge.ForwardStartElement(*element);
            // An empty tag gets its start and end in the same step, so <c/> reaches the receiver
            // just as <c></c> does.
            if (step.leaving || element->IsEmptyElementTag())
                bridge.ForwardEndElement(*element);
        } else if (const Markup::TextNode* text = Markup::AsText(step.node)) {
            bridge.AddText(text->Data());
        }
    }
}

}  // namespace QuorvaneFilters::Import::Parsers
