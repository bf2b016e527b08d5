#include "markup/tree/doctype_rules.h"

#include <algorithm>
#include <string_view>

#include "markup/dom/markup_text.h"

namespace Parsers {
namespace {

enum class PublicIdKind {
    QuirksPrefix,
    QuirksWhole,
    QuirksPrefixWithoutSystemId,
    Permitted,                 ///< With the row's system identifier.
    PermittedWithoutSystemId,  ///< With it, or with none.
};

struct PublicIdRow {
    std::u16string_view publicId;  ///< In lower case.
    PublicIdKind kind = PublicIdKind::QuirksPrefix;
    std::u16string_view systemId = {};
};

using enum PublicIdKind;

constexpr PublicIdRow QuirksPublicIdTable[] = {
    {u"+//silmaril//dtd html pro v0r11 19970101//"},
    {u"-//advasoft ltd//dtd html 3.0 aswedit + extensions//"},
    {u"-//as//dtd html 3.0 aswedit + extensions//"},
    {u"-//ietf//dtd html 2.0 level 1//"},
    {u"-//ietf//dtd html 2.0 level 2//"},
    {u"-//ietf//dtd html 2.0 strict level 1//"},
    {u"-//ietf//dtd html 2.0 strict level 2//"},
    {u"-//ietf//dtd html 2.0 strict//"},
    {u"-//ietf//dtd html 2.0//"},
    {u"-//ietf//dtd html 2.1e//"},
    {u"-//ietf//dtd html 3.0//"},
    {u"-//ietf//dtd html 3.2 final//"},
    {u"-//ietf//dtd html 3.2//"},
    {u"-//ietf//dtd html 3//"},
    {u"-//ietf//dtd html level 0//"},
    {u"-//ietf//dtd html level 1//"},
    {u"-//ietf//dtd html level 2//"},
    {u"-//ietf//dtd html level 3//"},
    {u"-//ietf//dtd html strict level 0//"},
    {u"-//ietf//dtd html strict level 1//"},
    {u"-//ietf//dtd html strict level 2//"},
    {u"-//ietf//dtd html strict level 3//"},
    {u"-//ietf//dtd html strict//"},
    {u"-//ietf//dtd html//"},
    {u"-//metrius//dtd metrius presentational//"},
    {u"-//microsoft//dtd internet explorer 2.0 html strict//"},
    {u"-//microsoft//dtd internet explorer 2.0 html//"},
    {u"-//microsoft//dtd internet explorer 2.0 tables//"},
    {u"-//microsoft//dtd internet explorer 3.0 html strict//"},
    {u"-//microsoft//dtd internet explorer 3.0 html//"},
    {u"-//microsoft//dtd internet explorer 3.0 tables//"},
    {u"-//netscape comm. corp.//dtd html//"},
    {u"-//netscape comm. corp.//dtd strict html//"},
    {u"-//o'reilly and associates//dtd html 2.0//"},
    {u"-//o'reilly and associates//dtd html extended 1.0//"},
    {u"-//o'reilly and associates//dtd html extended relaxed 1.0//"},
    {u"-//softquad software//dtd hotmetal pro 6.0::19990601::extensions to html 4.0//"},
    {u"-//softquad//dtd hotmetal pro 4.0::19971010::extensions to html 4.0//"},
    {u"-//spyglass//dtd html 2.0 extended//"},
    {u"-//sq//dtd html 2.0 hotmetal + extensions//"},
    {u"-//sun microsystems corp.//dtd hotjava html//"},
    {u"-//sun microsystems corp.//dtd hotjava strict html//"},
    {u"-//w3c//dtd html 3 1995-03-24//"},
    {u"-//w3c//dtd html 3.2 draft//"},
    {u"-//w3c//dtd html 3.2 final//"},
    {u"-//w3c//dtd html 3.2//"},
    {u"-//w3c//dtd html 3.2s draft//"},
    {u"-//w3c//dtd html 4.0 frameset//"},
    {u"-//w3c//dtd html 4.0 transitional//"},
    {u"-//w3c//dtd html experimental 19960712//"},
    {u"-//w3c//dtd html experimental 970421//"},
    {u"-//w3c//dtd w3 html//"},
    {u"-//w3o//dtd w3 html 3.0//"},
    {u"-//webtechs//dtd mozilla html 2.0//"},
    {u"-//webtechs//dtd mozilla html//"},
    {u"-//w3o//dtd w3 html strict 3.0//en//", QuirksWhole},
    {u"-/w3c/dtd html 4.0 transitional/en", QuirksWhole},
    {u"html", QuirksWhole},
    {u"-//w3c//dtd html 4.01 frameset//", QuirksPrefixWithoutSystemId},
    {u"-//w3c//dtd html 4.01 transitional//", QuirksPrefixWithoutSystemId},
    {u"-//w3c//dtd html 4.0//en", PermittedWithoutSystemId, u"http://www.w3.org/TR/REC-html40/strict.dtd"},
    {u"-//w3c//dtd html 4.01//en", PermittedWithoutSystemId, u"http://www.w3.org/TR/html4/strict.dtd"},
    {u"-//w3c//dtd xhtml 1.0 strict//en", Permitted, u"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd"},
    {u"-//w3c//dtd xhtml 1.1//en", Permitted, u"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd"},
};

constexpr std::u16string_view kHtmlName = u"html";
constexpr std::u16string_view kLegacySystemId = u"about:legacy-compat";
constexpr std::u16string_view kQuirksSystemId = u"http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd";

bool Permits(const PublicIdRow& row, std::u16string_view publicId, std::u16string_view systemId) {
    if (!LowercaseEquals(publicId, row.publicId))
        return false;
    return systemId.empty() ? row.kind == PermittedWithoutSystemId : systemId == row.systemId;
}

bool AsksForQuirks(const PublicIdRow& row, std::u16string_view publicId, std::u16string_view systemId) {
    if (row.kind == QuirksPrefix || (row.kind == QuirksPrefixWithoutSystemId && systemId.empty()))
        return LowercaseEquals(publicId.substr(0, row.publicId.size()), row.publicId);
    return row.kind == QuirksWhole && LowercaseEquals(publicId, row.publicId);
}

template <typename Test>
bool AnyRow(const DoctypeToken& doctype, Test test) {
    return std::ranges::any_of(QuirksPublicIdTable, [&](const PublicIdRow& row) {
        return test(row, doctype.publicId.View(), doctype.systemId.View());
    });
}

}  // namespace

bool IsConformingDoctype(const DoctypeToken& doctype) {
    if (doctype.name.View() != kHtmlName)
        return false;
    if (doctype.publicId.View().empty())
        return doctype.systemId.View().empty() || doctype.systemId.View() == kLegacySystemId;
    return AnyRow(doctype, Permits);
}

bool SetsQuirksMode(const DoctypeToken& doctype) {
    return doctype.forceQuirks || doctype.name.View() != kHtmlName ||
           LowercaseEquals(doctype.systemId.View(), kQuirksSystemId) || AnyRow(doctype, AsksForQuirks);
}

}  // namespace Parsers
