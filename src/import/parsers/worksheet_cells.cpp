// The rows and cells of a worksheet: their values and their formulas.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/number_text.h"
#include "common/value_readers.h"
#include "formula/services.h"
#include "import/dom/attribute_values.h"
#include "import/model/limits.h"
#include "import/parsers/iso_date.h"
#include "import/parsers/shared_string_parser.h"
#include "import/parsers/worksheet_parser.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

using DOM::AttributeId;
using DOM::ElementId;

constexpr NameTable FormulaTypeTable({u"array", u"dataTable", u"normal", u"shared"});
// Looked up by name at compile time, so it follows the table if names are added.
constexpr int kSharedFormula = FormulaTypeTable.IdOf(u"shared");

/// Narrows [first, last] to the columns, or rows, from which the part, if it is a relative one of a formula in
/// `origin`, still names one that can be written.
void NarrowReach(const ExcelFormulas::AddressPart& part, std::uint32_t origin, std::uint32_t& first,
                 std::uint32_t& last) {
    // An absolute part names the same column or row from anywhere, so it sets no limit.
    if (part.absolute || !part.number)
        return;
    // Moving the formula moves the named index by the same amount. A formula in row index 5 that
    // names row index 2 gives 5 - 2 = 3: in row 3 it names row 0, and any higher up it would name
    // a row before the first. The sum is signed and 64 bits wide because a reference ahead of the
    // origin makes it negative.
    const std::int64_t fromFirst = std::int64_t{origin} - part.IndexFrom(origin);
    const std::int64_t fromLast = fromFirst + ExcelFormulas::kMaxWrittenNumber - 1;
    first = static_cast<std::uint32_t>(std::clamp<std::int64_t>(fromFirst, first, last));
    // Clamps against the first that was just narrowed, so the range never turns inside out. Both
    // clamps need first <= last on entry, and they keep it so for the next reference.
    last = static_cast<std::uint32_t>(std::clamp<std::int64_t>(fromLast, first, last));
}

void NarrowReach(const ExcelFormulas::CellReference& reference, CellPosition position, CellRange& reach) {
    using namespace ExcelFormulas;
    // Narrows the same reach further for each address, so what is left suits all of them, both
    // corners of a range included.
    const auto narrow = [&](const Address& address) {
        NarrowReach(address.column, position.column, reach.first.column, reach.last.column);
        NarrowReach(address.row, position.row, reach.first.row, reach.last.row);
    };
    if (reference.referenceKind == ReferenceKind::Single) {
        narrow(static_cast<const SingleCellRef&>(reference).address);
    } else {
        narrow(static_cast<const RangeCellRef&>(reference).first.address);
        narrow(static_cast<const RangeCellRef&>(reference).second.address);
    }
}

}  // namespace

void WorksheetParser::ProcessRow(const DOM::Element& row) {
    // Rows count from 1 in the file and from 0 in the table, so a missing or unreadable number
    // reaches AddRow as -1. The wide type keeps the subtraction from overflowing.
    const std::int64_t number = ParseInt(row.Text(AttributeId::R)).value_or(0);
    const bool hasCustomHeight = ParseBoolean(row.Text(AttributeId::CustomHeight)).value_or(false);
    // A height counts only when the row says that it is custom. The cap in the call below keeps a
    // huge one from being equal to kAutomaticRowHeight. 15 points become 300 twips.
    const double points = hasCustomHeight ? ParseDouble(row.Text(AttributeId::Ht)).value_or(0) : 0;
    table.AddRow(number - 1,
                 ClampedLength<std::uint16_t>(std::round(points * kTwipsPerPoint), kAutomaticRowHeight - 1));
    for (const DOM::Element& cell : row.ChildElementsByName(ElementId::C))
        ProcessCell(cell);
}

void WorksheetParser::ProcessCell(const DOM::Element& element) {
    // A missing or unknown type reads as a number.
    const auto storedType =
        CellValueTypeTable.FindAs<CellValueType>(element.Text(AttributeId::T)).value_or(CellValueType::Number);
    const std::int32_t style = ParseInt(element.Text(AttributeId::S)).value_or(0);
    // Only a negative index is a failure. A missing or unreadable one counts as 0.
    if (style < 0)
        Fail(FilterResult::Failed);
    const CellPosition written = ParseCellReference(element.Text(AttributeId::R));

    // Without a full reference the table chooses the place, and GetCurrentPosition then tells the
    // formula where it is.
    Cell& cell = table.SelectCell(IsCell(written) ? std::optional(written) : std::nullopt);
    // Format and type are set before the children are read, because a date value asks for the
    // cell's format and a formula may replace the type.
    cell.format = DOM::ItemAt(workbook.cellFormats, style);
    cell.valueType = storedType;
    // Values are read by storedType and not by cell.valueType, since a formula that comes first
    // may already have changed the latter to suit its guessed result.
    for (const DOM::Element& child : element.ChildElements()) {
        if (child.Id() == ElementId::V)
            ProcessCellValue(cell, storedType, child.TextContent(scratch));
        else if (child.Id() == ElementId::F)
            ProcessFormula(child, cell, IsCell(written) ? written : table.GetCurrentPosition());
        else if (child.Id() == ElementId::Is && storedType == CellValueType::InlineString)
            ProcessInlineString(child);
    }
    // The host cannot read a date back from its display text, so it is told to take that as text.
    if (IsNumeric(cell.valueType) && cell.HasDateTimeFormat())
        cell.valueType = CellValueType::SharedString;
}

void WorksheetParser::ProcessCellValue(const Cell& cell, CellValueType storedType, std::u16string_view text) {
    switch (storedType) {
        case CellValueType::Number:
            table.AppendValue(text);
            break;
        case CellValueType::SharedString:
            // The text is an index into the shared strings. One that is unreadable or finds no
            // item adds nothing.
            if (const StringItem* string = DOM::ItemAt(workbook.sharedStrings, ParseInt(text)))
                table.AppendString(*string);
            break;
        case CellValueType::FormulaString:
            table.AppendEscapedText(text);
            break;
        case CellValueType::Boolean:
            // Text that is no boolean leaves the cell without text.
            if (const std::optional<bool> value = ParseBoolean(text))
                table.AppendText(*value ? u"TRUE" : u"FALSE");
            break;
        case CellValueType::Date:
            ProcessDateValue(cell, text);
            break;
        default:  // An error shows no text.
            break;
    }
}

void WorksheetParser::ProcessDateValue(const Cell& cell, std::u16string_view text) {
    // Only a cell with a date or time format can show a serial number as a date. In any other
    // cell, or when the text does not parse, the text is shown as it is written.
    const std::optional<double> serial =
        cell.HasDateTimeFormat() ? ParseIsoDateTime(text, workbook.dateSystem) : std::nullopt;
    if (!serial) {
        table.AppendText(text);
        return;
    }
    std::u16string serialText;
    // The serial goes through text because AppendValue takes text, so it is written with enough
    // digits to read back as the same double.
    FormatWideString(serialText, std::chars_format::scientific, std::numeric_limits<double>::max_digits10, *serial);
    table.AppendValue(serialText);
}

void WorksheetParser::ProcessInlineString(const DOM::Element& element) {
    // The item is made in the arena and not on the stack, so it outlives this call.
    table.AppendString(*workbook.arena.Make<StringItem>(MakeStringItem(element, workbook)));
}

// A formula element with text is converted, offered to other cells if it can be shared, and set on
// its own cell. A shared one without text takes its formula from a master, and any other without
// text leaves the cell as it is.
void WorksheetParser::ProcessFormula(const DOM::Element& element, Cell& cell, CellPosition position) {
    const bool isShared = FormulaTypeTable.Find(element.Text(AttributeId::T)) == kSharedFormula;
    const std::optional<std::uint32_t> index = ParseUnsigned(element.Text(AttributeId::Si));
    const std::u16string_view text = element.TextContent(scratch);
    if (text.empty()) {
        if (isShared)
            TakeSharedFormula(index, cell, position);
        return;
    }

    const ConvertedFormula formula = ConvertFormula(text, cell, position);
    // A master is added even when its formula was dropped, so that its index is known and has no
    // text to give.
    if (isShared && index)
        sharedFormulas.AddMaster(*index, formula.shared);
    if (formula.shared.text == nullptr)
        return;
    SetFormula(cell, formula.shared.text);
    const std::optional<CellRange> range = ParseCellRange(element.Text(AttributeId::Ref));
    // R1C1 text can serve the whole range. For a formula that is not marked as shared, this is
    // done only if no reference has an absolute part.
    if (range && IsCell(range->first) && IsCell(range->last) && (isShared || formula.isAllRelative))
        sharedFormulas.AddRange(*range, formula.shared);
}

// A cell that finds no usable master keeps its value and no formula, as a master that was dropped does.
void WorksheetParser::TakeSharedFormula(std::optional<std::uint32_t> index, Cell& cell, CellPosition position) {
    // This must come before AddWaitingCell, because SetFormula cancels the waiting of the cell. A
    // cell without an index waits until the worksheet ends, when ResolveWaitingCells runs.
    SetFormula(cell, index ? sharedFormulas.FindSharedFormula(*index, position) : nullptr);
    if (!index)
        sharedFormulas.AddWaitingCell(cell, position);
}

void WorksheetParser::SetFormula(Cell& cell, const HashedString* formula) {
    // A cell that gets its formula here must not have it replaced when the waiting cells are
    // resolved.
    sharedFormulas.CancelWaiting(cell);
    cell.formula = formula;
}

// A formula that is blank, does not parse or validate, holds a defined name or names no cell is dropped, and its value
// stays.
WorksheetParser::ConvertedFormula WorksheetParser::ConvertFormula(std::u16string_view text, Cell& cell,
                                                                  CellPosition position) {
    using namespace ExcelFormulas;
    try {
        RootFormula formula;
        FormulaParser::Parse(text, formula, ReferenceStyle::A1);
        if (!formula.Validate())
            return {};
        ConvertedFormula converted;
        // Starts as true and can only fall, so a formula without references counts as relative.
        converted.isAllRelative = true;
        bool namesWorkbook = false;
        for (const CellReference* reference : formula.CollectReferences()) {
            converted.isAllRelative =
                converted.isAllRelative && !reference->IsRowAbsolute() && !reference->IsColumnAbsolute();
            namesWorkbook = namesWorkbook || !reference->prefix.workbook.empty();
            NarrowReach(*reference, position, converted.shared.reach);
        }
        // The guess is made only for a numeric cell, so a stored text, boolean or error type
        // stays. With no guess, the stored type stays too.
        if (const std::optional kind = IsNumeric(cell.valueType) ? GuessFormulaResultKind(formula) : std::nullopt)
            cell.valueType = kind == GuessedResultKind::Number ? CellValueType::Number : CellValueType::SharedString;

        // References are printed relative to the cell, so =A1 in B1 and =A2 in B2 give the same
        // text, which names the cell one column to the left, and interning keeps it once.
        const std::u16string printed = formula.Text(position, ReferenceStyle::R1C1);
        if (printed.empty())
            return converted;
        const HashedString* kept = workbook.InternString(printed);
        converted.shared.text = namesWorkbook ? WithExternalPaths(formula, *kept, position) : kept;
        return converted;
    } catch (const std::invalid_argument&) {
        return {};
    } catch (FormulaResultCode) {
        return {};
    }
}

// A path can be long and many cells can name its workbook, so the text that names the workbook by its number leads to
// the text with the path, and only a new one is printed again. So what is kept of the paths is charged once.
const HashedString* WorksheetParser::WithExternalPaths(ExcelFormulas::Formula& formula, const HashedString& numbered,
                                                       CellPosition position) {
    using namespace ExcelFormulas;
    // The key is a pointer, which works because the numbered text is interned: equal texts have
    // one address.
    if (const auto known = textsWithPaths.find(&numbered); known != textsWithPaths.end())
        return known->second;
    const HashedString* withPaths = &numbered;
    // This changes the formula in place, which is why printing it again gives the paths. If it
    // returns false, the numbered text itself is what the host gets.
    if (ResolveExternalWorkbookNames(formula, workbook.externalWorkbookPaths)) {
        for (const CellReference* reference : formula.CollectReferences())
            workbook.CountCopyOf(reference->prefix.workbook);
        withPaths = workbook.InternString(formula.Text(position, ReferenceStyle::R1C1));
    }
    // The result is remembered also when no path was put in, so the same text is not tried again.
    return textsWithPaths.emplace(&numbered, withPaths).first->second;
}

}  // namespace QuorvaneFilters::Import::Parsers
