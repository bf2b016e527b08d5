#include "markup/tree/attribute_adjuster.h"

#include <bitset>
#include <string_view>

#include "common/name_table.h"

namespace Parsers {
namespace {

struct ForeignAttribute {
    std::u16string_view key;
    NamespaceNumber namespaceNumber;
};

using enum NamespaceNumber;

// The standard's table also lists xmlns. Here that keeps its name and gets no namespace, so it needs no row.
constexpr ForeignAttribute ForeignAttributeTable[] = {
    {u"xlink:actuate", XLink}, {u"xlink:arcrole", XLink}, {u"xlink:href", XLink},  {u"xlink:role", XLink},
    {u"xlink:show", XLink},    {u"xlink:title", XLink},   {u"xlink:type", XLink},  {u"xml:base", Xml},
    {u"xml:lang", Xml},        {u"xml:space", Xml},       {u"xmlns:xlink", Xmlns},
};
static_assert(std::size(ForeignAttributeTable) == AttributeAdjuster::kForeignAttributeCount);
static_assert(std::ranges::is_sorted(ForeignAttributeTable, {}, &ForeignAttribute::key));

MarkupName Adjusted(MarkupName name, const ForeignAttribute& row) {
    name.local = row.key.substr(row.key.find(u':') + 1);
    if (name.prefix.empty())
        name.qualified = name.local;
    name.attributeId = LookupAttributeName(name.local);
    name.namespaceNumber = row.namespaceNumber;
    name.keyedByLocalName = true;
    return name;
}

}  // namespace

void AttributeAdjuster::AdjustMathMlAttributes(TagToken& tag) {
    constexpr std::u16string_view kLowerCased = u"definitionurl";
    if (tag.FindAttribute(kLowerCased) != nullptr)
        tag.RenameAttribute(kLowerCased, names.Intern(u"definitionURL"));
}

void AttributeAdjuster::RenameForeignAttributes(TagToken& tag) {
    std::bitset<kForeignAttributeCount> present;
    for (const BasicAttribute& attribute : tag.Attributes()) {
        const auto* row =
            QuorvaneFilters::FindSortedRow(ForeignAttributeTable, attribute.Key(), &ForeignAttribute::key);
        if (row == nullptr)
            continue;
        const std::size_t index = row - ForeignAttributeTable;
        present.set(index);
        if (adjustedNames[index] == nullptr)
            adjustedNames[index] = arena.Make<MarkupName>(Adjusted(attribute.FullName(), *row));
    }
    for (std::size_t index = 0; index < present.size(); ++index) {
        if (present[index])
            tag.RenameAttribute(ForeignAttributeTable[index].key, *adjustedNames[index]);
    }
}

}  // namespace Parsers
