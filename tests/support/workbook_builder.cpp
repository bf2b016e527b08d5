/*
 * Builds small spreadsheet packages from fragments of markup and runs them through the import.
 * TestWorkbook::MakeParts hands its texts to a PartsBuilder, which wraps each in a root element
 * and records its content type and relationships. The resulting map of names to contents can be
 * changed by a test before Zip packs it. ImportBytes passes the packed bytes to QV_Import and
 * takes over the document, and ImportSheet does the whole path in one call. The free functions for
 * rows, cells and styles make text for the fields of TestWorkbook.
 */
#include "support/workbook_builder.h"

#include <stdexcept>

#include "support/zip_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

// Content and attributes go in as they are, without escaping, so both must already be markup.
// Attributes must bring their own leading space, as those from Attribute do.
std::string Tag(const std::string& name, std::string_view content, const std::string& attributes = "") {
    return std::string("<" + name + attributes + ">").append(content).append("</" + name + ">");
}

// The value stands in single quotes and is not escaped, so it may not contain an apostrophe, a
// bare ampersand or a less-than sign.
std::string Attribute(const std::string& name, std::string_view value) {
    return std::string(" " + name + "='").append(value) + "'";
}

/// Adds parts to a package, and keeps the content types and the relationships in step.
class PartsBuilder {
public:
    // Strictness changes the namespaces of the parts and the relationship types. The relationship
    // and content type files themselves keep the same namespaces in both forms.
    explicit PartsBuilder(bool strict)
        : main(strict ? kStrict + "spreadsheetml/main" : kTransitional + "spreadsheetml/2006/main"),
          drawing(strict ? kStrict + "drawingml/main" : kTransitional + "drawingml/2006/main"),
          office(strict ? kStrict + "officeDocument/relationships"
                        : kTransitional + "officeDocument/2006/relationships") {}

    /// Adds xl/NAME.xml, with a relationship from the workbook part whose id is NAME.
    void AddPart(const std::string& name, const std::string& kind, const std::string& root, std::string_view content) {
        // A theme belongs to the drawing namespace, the other parts to the main one. Every root
        // declares the prefix r, so content may use r:id without declaring it.
        const std::string namespaces =
            Attribute("xmlns", kind == "theme" ? drawing : main) + Attribute("xmlns:r", office);
        parts["xl/" + name + ".xml"] = "<?xml version='1.0'?>\n" + Tag(root, content, namespaces);
        const std::string type = "application/vnd.openxmlformats-officedocument.spreadsheetml." + kind + "+xml";
        types += Tag("Override", "", Attribute("PartName", "/xl/" + name + ".xml") + Attribute("ContentType", type));
        // The workbook part is the start of the package and cannot relate to itself; MakeParts
        // relates it to the package root instead.
        if (name != "workbook")
            Relate("workbook", name, kind, name + ".xml", "Internal");
    }

    void Relate(const std::string& from, const std::string& id, const std::string& kind, const std::string& target,
                const std::string& mode) {
        // An empty `from` means the package itself, and sheet gives xl/_rels/sheet.xml.rels.
        // Targets are relative to the folder of the source, which is why the workbook names
        // sheet.xml but the root names xl/workbook.xml. Entries are appended, so a part can have
        // several.
        relationships[from.empty() ? "_rels/.rels" : "xl/_rels/" + from + ".xml.rels"] +=
            Tag("Relationship", "",
                Attribute("Id", id) + Attribute("Type", office + "/" + kind) + Attribute("Target", target) +
                    Attribute("TargetMode", mode));
    }

    // Comes after all parts and relationships have been added, because only here are the collected
    // entries wrapped into files.
    Parts Finish() {
        for (const auto& [name, items] : relationships)
            parts[name] = Tag("Relationships", items, Attribute("xmlns", kTransitional + "package/2006/relationships"));
        parts["[Content_Types].xml"] =
            Tag("Types", types, Attribute("xmlns", kTransitional + "package/2006/content-types"));
        return parts;
    }

private:
    // These two must stay above the namespaces: members are initialized in the order of
    // declaration, and the constructor builds the others from them.
    const std::string kStrict = "http://purl.oclc.org/ooxml/";
    const std::string kTransitional = "http://schemas.openxmlformats.org/";

    std::string main;
    std::string drawing;
    std::string office;
    Parts parts;
    Parts relationships;
    std::string types =
        "<Default Extension='rels' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>";
};

}  // namespace

Parts TestWorkbook::MakeParts() const {
    PartsBuilder builder(strict);
    // The sheet is written even when its text is empty, since the workbook part below always
    // refers to it.
    builder.AddPart("sheet", "worksheet", "worksheet", sheet);
    if (!styles.empty())
        builder.AddPart("styles", "styles", "styleSheet", styles);
    if (!sharedStrings.empty())
        builder.AddPart("strings", "sharedStrings", "sst", sharedStrings);
    if (!colorScheme.empty())
        builder.AddPart("theme", "theme", "theme", Tag("themeElements", Tag("clrScheme", colorScheme)));
    // The ids count from 0, so the second hyperlink is r1 in the sheet's markup.
    for (std::size_t i = 0; i < hyperlinks.size(); ++i)
        builder.Relate("sheet", "r" + std::to_string(i), "hyperlink", hyperlinks[i], "External");
    std::string references;
    for (std::size_t i = 0; i < externalBooks.size(); ++i) {
        const std::string link = "link" + std::to_string(i);
        builder.AddPart(link, "externalLink", "externalLink",
                        externalBooks[i].empty() ? "<ddeLink/>" : "<externalBook r:id='path'/>");
        // The relationship is added for a link of the other kind too, with an empty target that
        // its content does not refer to.
        builder.Relate(link, "path", "externalLinkPath", externalBooks[i], "External");
        references += Tag("externalReference", "", Attribute("r:id", link));
    }
    // The workbook part is made after the loop, which collects the references it has to list.
    // Their order is that of externalBooks, so [1] in a formula means the first book.
    builder.AddPart(
        "workbook", "sheet.main", "workbook",
        "<sheets><sheet name='Sheet1' sheetId='1' r:id='sheet'/></sheets>" + Tag("externalReferences", references));
    builder.Relate("", "book", "officeDocument", "xl/workbook.xml", "Internal");
    return builder.Finish();
}

// The texts depend on each other by index, so change them together. The cells use shared strings 0
// and 1 and cell formats 1 and 2, the hyperlink needs r0, and [1] in the formula needs an external
// book. Format 2 leads to number format 164, which is defined in the same styles. The second row
// and its cells carry no references, so they take the next places, A2 to C2, the range that the
// shared formula names.
TestWorkbook EverythingWorkbook() {
    return {
        .sheet =
            "<sheetFormatPr defaultColWidth='9' defaultRowHeight='15'/>"
            "<cols><col min='1' max='2' width='12' style='1'/></cols>"
            "<sheetData><row r='1' ht='20' customHeight='1'>"
            "<c r='A1' t='s'><v>0</v></c><c r='B1' t='s'><v>1</v></c><c r='C1' t='b'><v>1</v></c></row>"
            "<row><c s='1'><f t='shared' ref='A2:C2' si='0'>SUM(A1:$B$1)*[1]Data!A1</f><v>1234567.5</v></c>"
            "<c s='2' t='d'><f t='shared' si='0'/><v>2024-02-29T08:30:00</v></c>"
            "<c t='inlineStr'><f t='shared'/><is><t>an inline &amp; longer<!-- --> text</t></is></c></row>"
            "<row r='4'><c r='B4' t='str'><f>Name&amp;1</f><v>a</v></c><c t='e'><f>(</f><v>#N/A</v></c></row>"
            "</sheetData><mergeCells><mergeCell ref='A3:B4'/></mergeCells>"
            "<hyperlinks><hyperlink ref='A1' r:id='r0'/></hyperlinks>"
            "<pageMargins left='0.7'/><pageSetup paperSize='1' orientation='landscape'/>",
        .styles =
            "<numFmts><numFmt numFmtId='164' formatCode='ddd d/m/yyyy h:mm;@'/></numFmts>"
            "<fonts><font><b/><u/><sz val='10'/><color theme='0' tint='0.5'/><name val='Arial'/></font></fonts>"
            "<fills><fill><patternFill patternType='gray125'><fgColor indexed='2'/></patternFill></fill></fills>"
            "<borders><border><left style='thin'><color rgb='FF0000FF'/></left></border></borders>"
            "<cellStyleXfs><xf fontId='0'/></cellStyleXfs>"
            "<cellXfs><xf xfId='0'/><xf numFmtId='4' fillId='0' borderId='0' applyFont='0'>"
            "<alignment horizontal='center' vertical='top' indent='1'/></xf><xf numFmtId='164'/></cellXfs>"
            "<cellStyles><cellStyle xfId='0' builtinId='0'/></cellStyles>",
        .sharedStrings =
            "<si><t>text</t></si><si><r><t>x</t></r><r><rPr><vertAlign val='superscript'/></rPr><t>2</t></r></si>",
        .colorScheme = "<dk1><sysClr val='windowText'/></dk1><lt1><srgbClr val='123456'/></lt1>",
        .hyperlinks = {"mailto:a"},
        .externalBooks = {"other%20book.xlsx"},
    };
}

Bytes Zip(const Parts& parts) {
    std::vector<ZipMember> members;
    // The map is sorted, so the members are packed in the order of their names:
    // [Content_Types].xml comes before _rels/.rels, and that before everything under xl.
    for (const auto& [name, content] : parts)
        members.push_back({name, content});
    return BuildZip(members);
}

std::string SheetData(std::string_view rows) {
    return Tag("sheetData", rows);
}

// The row gets no number, so its place follows from its order in the sheet data.
std::string RowOf(std::string_view cells) {
    return Tag("row", cells);
}

// The text is stored in the cell itself, so no shared strings are needed. It has to be escaped
// already, with &amp; for an ampersand. The style counts from 0 into the cell formats.
std::string TextCell(std::string_view reference, std::string_view text, int style) {
    return Tag("c", Tag("is", Tag("t", text)),
               Attribute("r", reference) + Attribute("s", std::to_string(style)) + Attribute("t", "inlineStr"));
}

// Without ranges this still gives an empty mergeCells element, not an empty text.
std::string MergeCells(const std::vector<std::string>& ranges) {
    std::string items;
    for (const std::string& range : ranges)
        items += Tag("mergeCell", "", Attribute("ref", range));
    return Tag("mergeCells", items);
}

std::string NumberFormatStyles(const std::vector<std::string>& codes) {
    constexpr std::size_t kFirstCustomId = 164;
    std::string formats;
    // The plain format takes index 0, which cells without a style use, and so moves the numbered
    // ones to start at 1.
    std::string cellFormats = "<xf/>";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Two codes get the ids 164 and 165, and cell formats 1 and 2 point to them. A cell with
        // style n therefore shows codes[n - 1], which must be fit for an attribute as it stands.
        const std::string id = Attribute("numFmtId", std::to_string(kFirstCustomId + i));
        formats += Tag("numFmt", "", id + Attribute("formatCode", codes[i]));
        cellFormats += Tag("xf", "", id);
    }
    return Tag("numFmts", formats) + Tag("cellXfs", cellFormats);
}

ImportResult ImportBytes(const Bytes& package, FilterSettings settings) {
    // The settings are a copy, so the caller's stay as they were, and any length set there is
    // replaced by that of the package.
    settings.inputLength = static_cast<std::uint32_t>(package.size());
    HGLOBAL document = nullptr;
    const QvResult code = QV_Import(nullptr, nullptr, package.data(), &document, &settings);
    // The block is taken whatever the code says, so a document handed over along with an error is
    // freed too. If the pointer is still null, the result holds no document.
    return {code, TakeBlock(document)};
}

HostDocument::Document ImportSheet(const TestWorkbook& workbook, void* device) {
    FilterSettings settings{};
    settings.deviceContext = device;
    const ImportResult result = ImportBytes(Zip(workbook.MakeParts()), settings);
    // The code is checked first, so a failed import is reported by its number. A success without a
    // document would throw from value() below.
    if (result.code != QV_OK)
        throw std::runtime_error("The import answered " + std::to_string(result.code) + ".");
    return HostDocument::Read(result.document.value());
}

}  // namespace QuorvaneFilters::Testing
