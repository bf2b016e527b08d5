#pragma once

#include <cstdint>
#include <span>

#include "common/arena.h"
#include "common/non_copyable.h"
#include "import/dom/node.h"

namespace QuorvaneFilters::Import::Parsers {

/// The parser of one kind of part. It receives the part's elements and texts in document order.
class XmlNodeReceiver : NonCopyable {
public:
    virtual ~XmlNodeReceiver() = default;

    virtual void StartElement(DOM::Element& /*element*/) {}
    virtual void EndElement(DOM::ElementId /*id*/, DOM::NamespaceId /*namespaceId*/) {}
    /// All the text between two element events, at once.
    virtual void Text(DOM::TextNode& /*text*/) {}

    /// Where the nodes of the events live. A receiver that has no more use for any of them may reset it while it
    /// handles the end of an element.
    Arena& Nodes() { return nodes; }

private:
    Arena nodes;
};

/// Parses the bytes of a part, which it may overwrite, and feeds the receiver. Fails with FilterResult::Failed when
/// they hold no text, nest too deeply or put too many attributes on one tag, or when the tree, the receiver's nodes and
/// the namespaces in force would pass the ceiling.
void ParseXmlPart(XmlNodeReceiver& receiver, std::span<std::uint8_t> bytes, MemoryCeiling* ceiling = nullptr);

}  // namespace QuorvaneFilters::Import::Parsers
