#include "markup/dom/element.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "common/ascii.h"
#include "markup/dom/attribute_runs.h"

namespace Parsers {
namespace {

constexpr MarkupName kNoName;

/// One or more decimal digits and nothing else. A number that is too large gives `most`.
std::optional<std::uint32_t> ReadDigits(std::u16string_view text, std::uint32_t most) {
    if (text.empty() || !std::ranges::all_of(text, QuorvaneFilters::IsAsciiDigit))
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char16_t digit : text)
        value = std::min<std::uint64_t>(value * 10 + (digit - u'0'), most);
    return static_cast<std::uint32_t>(value);
}

void ReadSpan(std::u16string_view text, std::uint32_t& span) {
    span = std::max<std::uint32_t>(ReadDigits(text, UINT32_MAX).value_or(span), 1);
}

void ReadPercentage(std::u16string_view text, std::int32_t& percentage) {
    if (!text.ends_with(u'%'))
        return;
    if (const auto value = ReadDigits(text.substr(0, text.size() - 1), INT32_MAX))
        percentage = static_cast<std::int32_t>(*value);
}

/// The attribute with that prefix and local name, under whichever of the two possible keys it is kept.
const BasicAttribute* FindByPrefixAndName(std::span<BasicAttribute> runs, std::u16string_view prefix,
                                          std::u16string_view local) {
    const auto compareWithQualified = [&](std::u16string_view key) {
        if (const int order = key.substr(0, prefix.size()).compare(prefix); order != 0)
            return order;
        key.remove_prefix(prefix.size());
        return key.starts_with(u':') ? key.substr(1).compare(local) : key.compare(u":");
    };
    const BasicAttribute* found = prefix.empty() ? nullptr : FindInRunsBy(runs, compareWithQualified);
    if (found == nullptr)
        found = FindInRuns(runs, local);
    return found != nullptr && found->Prefix() == prefix && found->Name() == local ? found : nullptr;
}

}  // namespace

SourceTag Element::Source() const {
    if (!flags.attributesSorted)
        SortAttributes();
    flags.ownsAttributes = false;
    return {*name, AttributeRuns(), IsSelfClosing()};
}

const BasicAttribute* Element::FindAttribute(std::u16string_view key) const {
    return FindInRuns(AttributeRuns(), key);
}

const BasicAttribute* Element::FindEncodingAttribute(std::u16string_view prefix) const {
    return FindByPrefixAndName(AttributeRuns(), prefix, u"encoding");
}

void Element::SetAttribute(Arena& arena, BasicAttribute attribute) {
    const bool isNew = FindAttribute(attribute.Key()) == nullptr;
    if (!flags.ownsAttributes || (isNew && std::has_single_bit(attributeCount))) {
        const std::span room = arena.MakeArray<BasicAttribute>(std::bit_ceil(std::size_t{attributeCount} + 1));
        std::ranges::copy(AttributeRuns(), room.begin());
        attributes = room.data();
        flags.ownsAttributes = true;
    }
    if (isNew) {
        attributes[attributeCount++] = attribute;
        MergeLastIntoRuns(AttributeRuns());
        flags.attributesSorted = false;
    } else {
        *FindInRuns(AttributeRuns(), attribute.Key()) = attribute;
    }
    if (attribute.FullName().declaresNamespace)
        flags.declaresNamespaces = true;
}

void Element::SortAttributes() const {
    SortByKey(AttributeRuns());
    flags.attributesSorted = true;
}

bool Element::EqualsForFormatting(const Element& other) const {
    return TagId() == other.TagId() && namespaceNumber == other.namespaceNumber &&
           std::ranges::equal(Attributes(), other.Attributes(), &BasicAttribute::Equals);
}

const BasicAttribute* Element::FindDeclaration(std::u16string_view prefix) const {
    constexpr std::u16string_view kXmlns = u"xmlns";
    constexpr std::uint32_t kMostScanned = 32;  // Up to here a scan is quicker than comparing keys.
    if (attributeCount > kMostScanned)
        return prefix.empty() ? FindAttribute(kXmlns) : FindByPrefixAndName(AttributeRuns(), kXmlns, prefix);
    for (const BasicAttribute& attribute : AttributeRuns()) {
        const MarkupName& declaration = attribute.FullName();
        if (declaration.declaresNamespace && declaration.prefix.empty() == prefix.empty() &&
            (prefix.empty() || declaration.local == prefix))
            return &attribute;
    }
    return nullptr;
}

std::u16string_view Element::LookupNamespaceUri(std::u16string_view prefix) const {
    for (const Element* element = this; element != nullptr; element = AsElement(element->Parent())) {
        if (!element->flags.declaresNamespaces)
            continue;
        if (const BasicAttribute* declaration = element->FindDeclaration(prefix))
            return declaration->Value();
    }
    return {};
}

void Element::ResolveNamespaceUri() const {
    const Element* const above = AsElement(Parent());
    const bool inherits =
        !flags.declaresNamespaces && above != nullptr && above->flags.namespaceUriKnown && above->Prefix() == Prefix();
    const std::u16string_view uri = inherits ? above->NamespaceUri() : LookupNamespaceUri(Prefix());
    namespaceUriUnits = uri.data();
    namespaceUriLength = static_cast<std::uint32_t>(uri.size());
    flags.namespaceUriKnown = true;
}

TableCellElement::TableCellElement(const SourceTag& tag) : Element(tag) {
    for (const BasicAttribute& attribute : tag.attributes) {
        const AttributeId id = attribute.FullName().attributeId;
        if (id == AttributeId::Colspan)
            ReadSpan(attribute.Value(), colSpan);
        else if (id == AttributeId::Rowspan)
            ReadSpan(attribute.Value(), rowSpan);
        else if (id == AttributeId::Width)
            ReadPercentage(attribute.Value(), widthPercent);
    }
}

MarkerElement::MarkerElement() : Element({kNoName}, NodeType::Marker) {}

}  // namespace Parsers
