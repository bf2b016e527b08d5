// The namespaces that the import knows.
#pragma once

#include <cstdint>

#include "common/name_table.h"

namespace QuorvaneFilters::Import::DOM {

// An id is a position in this table, so a new entry moves the ids after it; the code here gets ids
// by looking up a URI and writes no position as a number. The entries stand in code-unit order.
// Listing a URI also changes how files are read: SubtreeSkipper::Skip passes over an element of an
// unlisted namespace whole, but treats one of a listed namespace other than SpreadsheetML as
// transparent. Likewise a prefixed attribute whose URI is unlisted takes the namespace of its
// element, while one whose URI is listed keeps its own and no longer answers to the element's
// vocabulary.
inline constexpr NameTable NamespaceUriTable({
    u"http://purl.oclc.org/ooxml/drawingml/chart",
    u"http://purl.oclc.org/ooxml/drawingml/chartDrawing",
    u"http://purl.oclc.org/ooxml/drawingml/diagram",
    u"http://purl.oclc.org/ooxml/drawingml/lockedCanvas",
    u"http://purl.oclc.org/ooxml/drawingml/main",
    u"http://purl.oclc.org/ooxml/drawingml/picture",
    u"http://purl.oclc.org/ooxml/drawingml/spreadsheetDrawing",
    u"http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing",
    u"http://purl.oclc.org/ooxml/officeDocument/bibliography",
    u"http://purl.oclc.org/ooxml/officeDocument/characteristics",
    u"http://purl.oclc.org/ooxml/officeDocument/customProperties",
    u"http://purl.oclc.org/ooxml/officeDocument/customXml",
    u"http://purl.oclc.org/ooxml/officeDocument/customXmlDataProps",
    u"http://purl.oclc.org/ooxml/officeDocument/docPropsVTypes",
    u"http://purl.oclc.org/ooxml/officeDocument/extendedProperties",
    u"http://purl.oclc.org/ooxml/officeDocument/math",
    u"http://purl.oclc.org/ooxml/officeDocument/relationships",
    u"http://purl.oclc.org/ooxml/officeDocument/sharedTypes",
    u"http://purl.oclc.org/ooxml/presentationml/main",
    u"http://purl.oclc.org/ooxml/schemaLibrary/main",
    u"http://purl.oclc.org/ooxml/spreadsheetml/main",
    u"http://purl.oclc.org/ooxml/wordprocessingml/main",
    u"http://purl.org/dc/dcmitype/",
    u"http://purl.org/dc/elements/1.1/",
    u"http://purl.org/dc/terms/",
    u"http://schemas.microsoft.com/ink/2008/7/17/main",
    u"http://schemas.microsoft.com/ink/2010/main",
    u"http://schemas.microsoft.com/office/2006/01/customui",
    u"http://schemas.microsoft.com/office/2006/activeX",
    u"http://schemas.microsoft.com/office/2006/coverPageProps",
    u"http://schemas.microsoft.com/office/2006/customDocumentInformationPanel",
    u"http://schemas.microsoft.com/office/2006/metadata/contentType",
    u"http://schemas.microsoft.com/office/2006/metadata/customXsn",
    u"http://schemas.microsoft.com/office/2006/metadata/longProperties",
    u"http://schemas.microsoft.com/office/2006/metadata/properties",
    u"http://schemas.microsoft.com/office/2006/metadata/properties/metaAttributes",
    u"http://schemas.microsoft.com/office/2007/10/customui",
    u"http://schemas.microsoft.com/office/2008/08/11/picture14",
    u"http://schemas.microsoft.com/office/2009/07/customui",
    u"http://schemas.microsoft.com/office/drawing/2007/7/7/main",
    u"http://schemas.microsoft.com/office/drawing/2007/8/2/chart",
    u"http://schemas.microsoft.com/office/drawing/2008/diagram",
    u"http://schemas.microsoft.com/office/drawing/2010/chartDrawing",
    u"http://schemas.microsoft.com/office/drawing/2010/diagram",
    u"http://schemas.microsoft.com/office/drawing/2010/main",
    u"http://schemas.microsoft.com/office/drawing/2010/picture",
    u"http://schemas.microsoft.com/office/drawing/2012/chart",
    u"http://schemas.microsoft.com/office/drawing/2012/chartStyle",
    u"http://schemas.microsoft.com/office/drawing/2012/diagram",
    u"http://schemas.microsoft.com/office/drawing/2012/main",
    u"http://schemas.microsoft.com/office/drawing/2014/chart",
    u"http://schemas.microsoft.com/office/drawing/2014/chart/ac",
    u"http://schemas.microsoft.com/office/drawing/2014/chartex",
    u"http://schemas.microsoft.com/office/drawing/2014/main",
    u"http://schemas.microsoft.com/office/excel/2006/main",
    u"http://schemas.microsoft.com/office/excel/2008/2/main",
    u"http://schemas.microsoft.com/office/excel/2010/spreadsheetDrawing",
    u"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac",
    u"http://schemas.microsoft.com/office/thememl/2012/main",
    u"http://schemas.microsoft.com/office/word/2006/wordml",
    u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingCanvas",
    u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingGroup",
    u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingInk",
    u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingShape",
    u"http://schemas.microsoft.com/office/word/2008/9/12/wordm",
    u"http://schemas.microsoft.com/office/word/2008/9/16/wordprocessingDrawing",
    u"http://schemas.microsoft.com/office/word/2009/2/wordml",
    u"http://schemas.microsoft.com/office/word/2010/11/wordml",
    u"http://schemas.microsoft.com/office/word/2010/wordml",
    u"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas",
    u"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing",
    u"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup",
    u"http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
    u"http://schemas.microsoft.com/office/word/2012/wordml",
    u"http://schemas.microsoft.com/office/word/2012/wordprocessingDrawing",
    u"http://schemas.microsoft.com/office/word/2015/wordml/symex",
    u"http://schemas.microsoft.com/office/xl/2007/8/2/spreadsheetDrawing",
    u"http://schemas.microsoft.com/officeart/2007/7/20/diagram",
    u"http://schemas.openxmlformats.org/drawingml/2006/chart",
    u"http://schemas.openxmlformats.org/drawingml/2006/chartDrawing",
    u"http://schemas.openxmlformats.org/drawingml/2006/compatibility",
    u"http://schemas.openxmlformats.org/drawingml/2006/diagram",
    u"http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas",
    u"http://schemas.openxmlformats.org/drawingml/2006/main",
    u"http://schemas.openxmlformats.org/drawingml/2006/picture",
    u"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
    u"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
    u"http://schemas.openxmlformats.org/markup-compatibility/2006",
    u"http://schemas.openxmlformats.org/officeDocument/2006/additionalCharacteristics",
    u"http://schemas.openxmlformats.org/officeDocument/2006/bibliography",
    u"http://schemas.openxmlformats.org/officeDocument/2006/characteristics",
    u"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties",
    u"http://schemas.openxmlformats.org/officeDocument/2006/customXml",
    u"http://schemas.openxmlformats.org/officeDocument/2006/customXmlDataProps",
    u"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes",
    u"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties",
    u"http://schemas.openxmlformats.org/officeDocument/2006/math",
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    u"http://schemas.openxmlformats.org/officeDocument/2006/sharedTypes",
    u"http://schemas.openxmlformats.org/package/2006/content-types",
    u"http://schemas.openxmlformats.org/package/2006/digital-signature",
    u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties",
    u"http://schemas.openxmlformats.org/package/2006/relationships",
    u"http://schemas.openxmlformats.org/presentationml/2006/main",
    u"http://schemas.openxmlformats.org/schemaLibrary/2006/main",
    u"http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    u"http://schemas.openxmlformats.org/wordprocessingml/2006/main",
    u"http://schemas.quorvane.example/qv/1900",
    u"http://schemas.quorvane.example/qv/2300",
    u"http://schemas.quorvane.example/qv/2400",
    u"http://schemas.quorvane.example/qv/2500",
    u"http://www.w3.org/2000/09/xmldsig#",
    u"http://www.w3.org/2000/xmlns/",
    u"http://www.w3.org/2001/XMLSchema",
    u"http://www.w3.org/2001/XMLSchema-instance",
    u"http://www.w3.org/2003/InkML",
    u"http://www.w3.org/XML/1998/namespace",
    u"office.server.policy",
    u"urn:schemas-microsoft-com:mac:vml",
    u"urn:schemas-microsoft-com:office:excel",
    u"urn:schemas-microsoft-com:office:office",
    u"urn:schemas-microsoft-com:office:powerpoint",
    u"urn:schemas-microsoft-com:office:word",
    u"urn:schemas-microsoft-com:vml",
});
// Change the number together with the table. It catches a lost comma, which the language would
// accept without a word: two neighbouring literals then join into one string, the count falls to
// 123, and neither of the two namespaces would be found under its own URI.
static_assert(NamespaceUriTable.size() == 124);

/// A position in the table.
enum class NamespaceId : std::int16_t { Unknown = kUnknownName };

/// A vocabulary of ECMA-376, most of which have one namespace in strict files and another in transitional ones.
class Vocabulary {
public:
    // Both URIs must be entries of the table, spelled exactly as there. For the constexpr
    // constants below the lookups run while compiling, so at run time a vocabulary is just two
    // small numbers, cheap enough for Element to take by value in each attribute query.
    constexpr Vocabulary(std::u16string_view strictUri, std::u16string_view transitionalUri)
        : strict(static_cast<NamespaceId>(NamespaceUriTable.IdOf(strictUri))),
          transitional(static_cast<NamespaceId>(NamespaceUriTable.IdOf(transitionalUri))) {}
    // For a vocabulary with the same namespace in both kinds of file. Both ids become equal, so
    // Contains needs no special case. Being explicit, it keeps a bare string view from turning
    // into a vocabulary in a call such as Element::IsIn.
    constexpr explicit Vocabulary(std::u16string_view uri) : Vocabulary(uri, uri) {}

    // Strict and transitional ids count alike, so callers need not know which kind of file they
    // read, and a start tag bound to one URI matches a query made for either. NamespaceId::Unknown
    // is no position in the table, so it does not match a vocabulary built from listed URIs;
    // ListPartParser relies on this to leave out elements whose name or namespace the import does
    // not know.
    constexpr bool Contains(NamespaceId id) const { return id == transitional || id == strict; }

private:
    // The position of the first URI given to the constructor.
    NamespaceId strict;
    // The position of the second URI, equal to `strict` when there is only one.
    NamespaceId transitional;
};

// The default vocabulary of Element::Value, Text and Read. An attribute without a prefix carries
// the namespace of its element, so on a SpreadsheetML element it is found without naming a
// vocabulary.
inline constexpr Vocabulary kSpreadsheetMl(u"http://purl.oclc.org/ooxml/spreadsheetml/main",
                                           u"http://schemas.openxmlformats.org/spreadsheetml/2006/main");
// Pass this when reading the attributes of a DrawingML element. They carry its namespace, so a
// query with the default vocabulary would take a plain attribute there for a missing one.
inline constexpr Vocabulary kDrawingMl(u"http://purl.oclc.org/ooxml/drawingml/main",
                                       u"http://schemas.openxmlformats.org/drawingml/2006/main");
// For attributes that point from a part to its relationships, usually written with the prefix r.
// On a SpreadsheetML element with r:id="rId3", a query for id in the default vocabulary finds
// nothing, and the same query with this one gives rId3. The prefix itself does not matter, only
// the URI it is bound to.
inline constexpr Vocabulary kOfficeRelationships(
    u"http://purl.oclc.org/ooxml/officeDocument/relationships",
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// The packaging format uses the same namespace in strict and transitional files, so one URI is
// enough here and for the package relationships below.
inline constexpr Vocabulary kContentTypes(u"http://schemas.openxmlformats.org/package/2006/content-types");
// The vocabulary of the relationship parts themselves. It is not interchangeable with
// kOfficeRelationships, which marks the references to those relationships from inside other parts.
inline constexpr Vocabulary kPackageRelationships(u"http://schemas.openxmlformats.org/package/2006/relationships");

}  // namespace QuorvaneFilters::Import::DOM
