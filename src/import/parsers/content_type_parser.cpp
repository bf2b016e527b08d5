/*
 * Collects the name and type of each Default and Override element into one list, differing only in
 * the attribute that gives the name. Image types pass through the alias table first, so the list
 * holds canonical ids for them.
 */
#include "import/parsers/content_type_parser.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

using DOM::AttributeId;

struct Alias {
    // Being constexpr, the table has its names turned into ids during compilation, and a search
    // compares ids only.
    constexpr Alias(std::u16string_view alias, std::u16string_view canonical)
        : alias(static_cast<ContentTypeId>(ContentTypeTable.IdOf(alias))),
          canonical(static_cast<ContentTypeId>(ContentTypeTable.IdOf(canonical))) {}

    ContentTypeId alias;
    ContentTypeId canonical;
};

constexpr Alias kImageAliases[] = {
    {u"image/.png", u"image/png"}, {u"image/bmp", u"image/x-bmp"}, {u"image/x-ms-bmp", u"image/x-bmp"},
    {u"image/pct", u"image/pict"}, {u"image/tif", u"image/tiff"},  {u"image/wmf", u"image/x-wmf"},
};

}  // namespace

ContentTypeId CanonicalImageContentType(ContentTypeId type) {
    // One step is enough, because no canonical type in the table is itself an alias. A type
    // without a row comes back unchanged.
    const Alias* row = std::ranges::find(kImageAliases, type, &Alias::alias);
    return row != std::end(kImageAliases) ? row->canonical : type;
}

void ContentTypeParser::AddItem(const DOM::Element& item) {
    if (item.Id() == DOM::ElementId::Default)
        AddDefaultContentType(item);
    else if (item.Id() == DOM::ElementId::Override)
        AddOverrideContentType(item);
}

void ContentTypeParser::AddContentType(const DOM::Element& item, AttributeId nameAttribute) {
    const std::u16string_view name = item.Text(nameAttribute, DOM::kContentTypes);
    const auto findType = [](std::u16string_view text) { return ContentTypeTable.FindAs<ContentTypeId>(text); };
    const auto type = item.Read(AttributeId::ContentType, findType, DOM::kContentTypes);
    // The name is copied only once the entry is known to be kept, so dropped entries take no room
    // in the arena.
    if (type && !name.empty())
        entries.push_back({names.Copy(name), CanonicalImageContentType(*type)});
}

}  // namespace QuorvaneFilters::Import::Parsers
