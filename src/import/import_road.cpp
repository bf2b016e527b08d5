// The order in which a package's parts are read. It decides what each part can see of the others, and which failure
// is reported when there are several.
#include "import/import_road.h"

#include <algorithm>
#include <map>
#include <utility>

#include "import/parsers/external_ref_parser.h"
#include "import/parsers/part_names.h"
#include "import/parsers/shared_string_parser.h"
#include "import/parsers/style_parser.h"
#include "import/parsers/theme_parser.h"
#include "import/parsers/workbook_parser.h"
#include "import/parsers/worksheet_parser.h"
#include "import/writer/output_block.h"

namespace QuorvaneFilters::Import {
namespace {

using namespace Parsers;

// Takes the first entry of the type in list order, or null when the package declares none. The
// pointer leads into context.contentTypes, so it holds only as long as that list does not change.
const ContentTypeEntry* FindContentType(const WorkbookImportContext& context, ContentTypeId type) {
    const auto entry = std::ranges::find(context.contentTypes, type, &ContentTypeEntry::type);
    return entry != context.contentTypes.end() ? &*entry : nullptr;
}

// Has to come before the other reads: the fallback extension of the relationship parts, the shared
// strings and the styles are all looked up in the list filled here.
void ReadContentTypes(WorkbookImportContext& context) {
    ContentTypeParser parser(context.contentTypes, context.workbook.arena);
    ReadPart(context, u"[Content_Types].xml", parser, PartNeed::Required);
}

// A package may give its relationship parts another extension, which its content types then tell.
void ReadPackageRelationships(WorkbookImportContext& context) {
    // One parser serves both attempts, because a missing part returns before anything is fed to
    // it.
    RelationParser parser(context.packageRelationships, u"", context.workbook);
    if (ReadPart(context, u"_rels/" + context.relationshipSuffix, parser, PartNeed::Optional))
        return;
    const ContentTypeEntry* entry = FindContentType(context, ContentTypeId::Relationships);
    if (entry == nullptr)
        return;
    // The entry's name is the bare extension, so a name of "abc" gives the suffix ".abc" and the
    // part "_rels/.abc".
    std::u16string suffix = std::u16string(u".").append(entry->name);
    // The suffix is kept only once a part was found under it. From then on ReadPartRelationships
    // builds its names with it; otherwise the default stays in force.
    if (ReadPart(context, u"_rels/" + suffix, parser, PartNeed::Optional))
        context.relationshipSuffix = std::move(suffix);
}

// Accepts the relationship type in either of its two forms. Both attempts to read the package
// relationships are optional, so a package that has none also ends here, with NotAWorkbook.
std::u16string GetWorkbookPartName(const WorkbookImportContext& context) {
    const RelationshipEntry* workbook = context.packageRelationships.FindOfType(
        RelationshipTypeId::OfficeDocument, RelationshipTypeId::StrictOfficeDocument);
    if (workbook == nullptr)
        Fail(FilterResult::NotAWorkbook);
    return ResolveRelationshipTarget(u"/", workbook->target);
}

/// The workbook part's name and relationships, which lead to most other parts.
struct WorkbookPart {
    std::u16string name;
    RelationshipList relationships;
};

// Each step needs the one before it: the content types may supply the relationship suffix, the
// package relationships name the workbook part, and its own relationships are then looked up with
// the settled suffix.
WorkbookPart FindWorkbookPart(WorkbookImportContext& context) {
    ReadContentTypes(context);
    ReadPackageRelationships(context);
    std::u16string name = GetWorkbookPartName(context);
    RelationshipList relationships = ReadPartRelationships(context, name);
    return {std::move(name), std::move(relationships)};
}

// A workbook may have no theme, but one that its relationships name has to be there, or the import
// fails.
void ReadTheme(WorkbookImportContext& context, const WorkbookPart& workbookPart) {
    const RelationshipEntry* theme =
        workbookPart.relationships.FindOfType(RelationshipTypeId::Theme, RelationshipTypeId::StrictTheme);
    if (theme == nullptr)
        return;
    ThemeParser parser(context.workbook.themeColors);
    ReadPart(context, ResolveRelationshipTarget(u"/", theme->target), parser, PartNeed::Required);
}

// Finds the part through its content type rather than through the workbook's relationships. A type
// that is not declared leaves the parser unfed, while a declared part that is missing fails the
// import.
void ReadPartOfType(WorkbookImportContext& context, ContentTypeId type, XmlNodeReceiver& parser) {
    const ContentTypeEntry* entry = FindContentType(context, type);
    if (entry == nullptr)
        return;
    ReadPartRelationships(context, entry->name);  // Nothing in them is used, but damage to them fails the import.
    ReadPart(context, entry->name, parser, PartNeed::Required);
}

void ReadSharedStrings(WorkbookImportContext& context) {
    SharedStringParser parser(context.workbook);
    ReadPartOfType(context, ContentTypeId::SharedStrings, parser);
}

void ReadStyles(WorkbookImportContext& context) {
    StyleParser parser(context.workbook);
    ReadPartOfType(context, ContentTypeId::Styles, parser);
    // Runs after the shared strings and the styles have both had their turn, and also when the
    // package has no styles part, since ReadPartOfType then simply returns.
    context.workbook.SettleRunFonts();
}

// Has to come before ReadExternalLinks and ChooseSheet, which take their lists from the workbook.
void ReadWorkbookPart(WorkbookImportContext& context, const WorkbookPart& part, WorkbookReading reading) {
    WorkbookParser parser(context.workbook, part.relationships, reading);
    ReadPart(context, part.name, parser, PartNeed::Required);
}

// Formulas name a link by its place in the list, so every link takes one. A part that many links name is read once.
void ReadExternalLinks(WorkbookImportContext& context) {
    // The parser below writes through a reference to a path in this map, which is sound because
    // the nodes of a std::map do not move.
    std::map<std::u16string_view, std::u16string> pathsByPart;
    for (const std::u16string_view partName : context.workbook.externalLinkPartNames) {
        context.workbook.CountCopyOf(partName);
        // A part seen before keeps its entry and its path. Links to A, B and A read two parts yet
        // append three paths, so the third link still finds A's path in third place.
        const auto [known, isNew] = pathsByPart.try_emplace(partName);
        if (isNew) {
            const RelationshipList relationships = ReadPartRelationships(context, partName);
            ExternalRefParser parser(relationships, known->second);
            ReadPart(context, partName, parser, PartNeed::Required);
        }
        context.workbook.CountCopyOf(known->second);
        context.workbook.externalWorkbookPaths.push_back(known->second);
    }
}

// Without settings, or with a null or empty name, the first sheet is taken. A given name has to
// match exactly, case included. No sheets at all means NotAWorkbook, an unknown name Failed.
const SheetEntry& ChooseSheet(const WorkbookImportContext& context) {
    const auto& sheets = context.workbook.sheets;
    if (sheets.empty())
        Fail(FilterResult::NotAWorkbook);
    const char16_t* name = context.settings != nullptr ? context.settings->sheetName : nullptr;
    if (name == nullptr || *name == u'\0')
        return sheets.front();
    const auto sheet = std::ranges::find(sheets, std::u16string_view(name), &SheetEntry::name);
    if (sheet == sheets.end())
        Fail(FilterResult::Failed);
    return *sheet;
}

void ReadWorksheet(WorkbookImportContext& context) {
    const std::u16string_view partName = ChooseSheet(context).partName;
    const RelationshipList relationships = ReadPartRelationships(context, partName);
    WorksheetParser parser(context.table, context.workbook, relationships);
    ReadPart(context, partName, parser, PartNeed::Required);
    // Written only after the whole sheet has been read, so a failure up to then leaves the
    // caller's page size as it was. A failure while the output is built comes too late for that.
    if (context.settings != nullptr) {
        context.settings->pageWidth = context.table.page.Width();
        context.settings->pageHeight = context.table.page.Height();
    }
}

}  // namespace

// Assigns *out last, so it stays untouched on every failure. The workbook part's relationships are
// kept from the first step on, because both the theme and the workbook part need them.
FilterResult ImportWorkbook(WorkbookImportContext& context, HGLOBAL* out) {
    if (!context.package.Open(context.data))
        return FilterResult::NotAWorkbook;
    const WorkbookPart workbookPart = FindWorkbookPart(context);
    ReadTheme(context, workbookPart);
    ReadSharedStrings(context);
    ReadStyles(context);
    ReadWorkbookPart(context, workbookPart, WorkbookReading::Full);
    ReadExternalLinks(context);
    ReadWorksheet(context);
    *out = WriteOutputBlock(context.table, context.workbook).release();
    return FilterResult::Ok;
}

// Reads no further than the workbook part, so a missing or damaged sheet, style or string part
// does not keep the names from being listed.
std::vector<std::u16string_view> ReadSheetNames(WorkbookImportContext& context) {
    if (!context.package.Open(context.data))
        return {};
    // The temporary WorkbookPart lives until the end of this statement, so the parser may refer to
    // its relationships.
    ReadWorkbookPart(context, FindWorkbookPart(context), WorkbookReading::NamesOnly);
    // A sheet without a name cannot be asked for, and its empty text would end the host's list early.
    std::vector<std::u16string_view> names;
    for (const SheetEntry& sheet : context.workbook.sheets)
        if (!sheet.name.empty())
            names.push_back(sheet.name);
    return names;
}

}  // namespace QuorvaneFilters::Import
