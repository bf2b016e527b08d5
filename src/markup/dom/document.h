#pragma once

#include <cstdint>
#include <string_view>

#include "common/memory_ceiling.h"
#include "markup/dom/character_data.h"
#include "markup/dom/element.h"
#include "markup/parser_mode.h"

namespace Parsers {

/// Limited quirks count as none.
enum class QuirksMode : std::uint32_t { NoQuirks = 0, Quirks = 2 };

class DocumentType : public Node {
public:
    DocumentType(std::u16string_view name, std::u16string_view publicId, std::u16string_view systemId)
        : Node(NodeType::DocumentType), name(name), publicId(publicId), systemId(systemId) {}

    std::u16string_view name, publicId, systemId;  ///< A missing identifier is empty.
};

/// The root of a tree, and the owner of the memory of all its nodes.
class Document : public ParentNode {
public:
    /// The nodes' pages count against the ceiling, if there is one.
    explicit Document(ParserMode mode, QuorvaneFilters::MemoryCeiling* ceiling = nullptr)
        : ParentNode(NodeType::Document), mode(mode), arena(ceiling) {}

    Arena& Storage() { return arena; }

    /// The first child that is an html element, or null.
    Element* DocumentElement() const;
    /// The first child of that which is a body element, or null.
    Element* Body() const;

    const ParserMode mode;
    QuirksMode quirksMode = QuirksMode::NoQuirks;

private:
    Arena arena;
};

}  // namespace Parsers
