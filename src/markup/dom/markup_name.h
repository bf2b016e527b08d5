#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/arena_text.h"
#include "common/text.h"
#include "markup/dom/attribute_names.h"
#include "markup/dom/element_category.h"
#include "markup/parser_mode.h"

namespace Parsers {

using QuorvaneFilters::Arena;
using QuorvaneFilters::ArenaText;

/// The namespaces that HTML tree construction knows. They have nothing to do with xmlns declarations.
enum class NamespaceNumber : std::int8_t { None = -1, Html = 0, MathMl = 1, Svg = 2, XLink = 3, Xml = 4, Xmlns = 5 };

/// Both match whole names, with their case.
TagId LookupTagName(std::u16string_view name);
AttributeId LookupAttributeName(std::u16string_view name);

/// The name of a tag or an attribute, split and looked up. Those that are written alike share one.
struct MarkupName {
    std::u16string_view written = {};
    std::u16string_view qualified = {};  ///< "prefix:local", or the local name when the prefix is empty.
    std::u16string_view prefix = {};
    std::u16string_view local = {};
    TagId tagId = TagId::Unknown;
    AttributeId attributeId = AttributeId::Unknown;
    ElementCategory category = ElementCategory::None;
    NamespaceNumber namespaceNumber = NamespaceNumber::None;  ///< Set only for adjusted foreign attributes.
    bool keyedByLocalName = false;                            ///< Likewise.
    bool declaresNamespace = false;                           ///< As an attribute: xmlns or xmlns:prefix.
};

/// Hands out the names of one document, and remembers a bounded number of them so that no choice of names makes it
/// slow. Two different objects may therefore hold the same name.
class NamePool {
public:
    /// In Xml mode the last ':' of a name divides the local name from a prefix that reaches back to the ':' before. A
    /// ':' at the very start divides nothing.
    NamePool(Arena& arena, ParserMode mode) : arena(arena), splitsNames(mode == ParserMode::Xml) {}

    /// `written` must live as long as the arena.
    const MarkupName& Intern(std::u16string_view written) {
        const std::size_t slot = QuorvaneFilters::HashText(written) % kSlotCount;
        const MarkupName* const name = slots[slot];
        return name != nullptr && name->written == written ? *name : InternNear(slot, written);
    }

    /// The name of a known element.
    const MarkupName& Intern(TagId id) { return Intern(ElementNameTable[static_cast<std::size_t>(id)]); }

private:
    static constexpr std::size_t kSlotCount = 1024;

    const MarkupName& InternNear(std::size_t firstSlot, std::u16string_view written);
    const MarkupName* MakeName(std::u16string_view written) const;

    Arena& arena;
    bool splitsNames;
    std::array<const MarkupName*, kSlotCount> slots{};
};

}  // namespace Parsers
