/*
 * Gives references their text, their bounds and their values. SingleCellRef handles one address,
 * and RangeCellRef works through two of them or, for a direction word, from the formula's cell and
 * the size of the table. Addresses are resolved anew on each use, so the same reference names
 * other cells from another formula cell unless it is absolute. Values come from the texts stored
 * in the reference; nothing here looks them up in a table.
 */
#include "formula/tree/cell_reference.h"

#include <algorithm>
#include <utility>

#include "common/ascii.h"
#include "formula/calculation/operators.h"

namespace QuorvaneFilters::ExcelFormulas {
namespace {

using namespace Calculation;

constexpr auto kNotFound = std::u16string_view::npos;

/// Whether the parser would take the sheet names for something else if they stood bare.
bool NeedsQuotes(const SheetPrefix& prefix) {
    constexpr std::u16string_view kSyntax = u" !\"%&'()*+,-/:<=>^{}";
    const auto& [workbook, sheet, lastSheet] = prefix;
    // Reading the first character requires a sheet name that is not empty, which ContentText
    // checks before it asks for the prefix.
    const bool startsLikeName = IsAsciiLetter(sheet.front()) || sheet.front() == u'_';
    // In TRUE:Last!A1 the colon ends an operand, so the parser could stop after the logical
    // constant. An exclamation mark ends none, so a single sheet of that name needs no quotes for
    // this reason.
    const bool readsAsLogical = !lastSheet.empty() && (sheet == kTrueText || sheet == kFalseText);
    return !workbook.empty() || !startsLikeName || readsAsLogical || sheet.find_first_of(kSyntax) != kNotFound ||
           lastSheet.find_first_of(kSyntax) != kNotFound;
}

// One pair of quotes encloses the workbook and both sheets, and the exclamation mark stays
// outside. A sheet named It's becomes 'It''s'! here. Without quotes the doubling changes nothing,
// since an apostrophe in a sheet name forces them.
void AppendPrefix(std::u16string& out, const SheetPrefix& prefix) {
    const std::u16string_view quote = NeedsQuotes(prefix) ? u"'" : u"";
    out += quote;
    if (!prefix.workbook.empty()) {
        out += u'[';
        AppendDoublingQuotes(out, prefix.workbook, u'\'');
        out += u']';
    }
    AppendDoublingQuotes(out, prefix.sheet, u'\'');
    if (!prefix.lastSheet.empty()) {
        out += u':';
        AppendDoublingQuotes(out, prefix.lastSheet, u'\'');
    }
    out += quote;
    out += u'!';
}

CellRange DirectionBounds(Direction direction, const CellPosition& cell, const TableSize& table) {
    const auto [column, row] = cell;
    // A row count of 0 is taken as not known and reported as such, before the comparison below
    // could use it.
    if (direction == Direction::Below && table.rows == 0)
        throw FormulaResultCode::RowCountNeeded;
    // The formula's own cell is left out: from row index 3 this gives rows 0 to 2. In the first
    // row nothing lies above, and the call ends in the throw at the bottom.
    if (direction == Direction::Above && row > 0)
        return {{column, 0}, {column, row - 1}};
    if (direction == Direction::Below && row < table.rows - 1)
        return {{column, row + 1}, {column, table.rows - 1}};
    if (direction == Direction::Left && column > 0)
        return {{0, row}, {column - 1, row}};
    if (direction == Direction::Right && column < table.columns - 1)
        return {{column + 1, row}, {table.columns - 1, row}};
    throw FormulaResultCode::InvalidReference;
}

// A pair of one absolute and one relative part stays as it is, because Shift moves the two kinds
// separately and their order may change. B$3:A1 becomes A$3:B1: the columns are swapped, the rows
// are not.
void PutInOrder(AddressPart& first, AddressPart& second) {
    if (first.absolute == second.absolute && first.number > second.number)
        std::swap(first, second);
}

}  // namespace

CalculationResult CellReference::Calculate() const {
    if (!CanCalculate())
        throw FormulaResultCode::NotSupported;
    return Value();
}

// The tokenizers give no workbook without a sheet.
void CellReference::ContentText(TextOutput& out, bool) const {
    if (invalid) {
        out.text += ErrorText(ErrorConstantID::Reference);
        return;
    }
    if (!prefix.sheet.empty())
        AppendPrefix(out.text, prefix);
    AddressText(out);
}

// `absoluteParts` chooses which kind of part moves: with false, B$3 shifted by one column and two
// rows becomes C$3. Everything is checked before the address changes, so a false answer leaves it
// alone. A resolved target also proves that both numbers exist.
bool SingleCellRef::Shift(const CellOffset& offset, const CellPosition& cell, bool absoluteParts) {
    const std::optional<CellPosition> target = address.Resolve(cell);
    const std::int64_t columns = address.column.absolute == absoluteParts ? offset.columns : 0;
    const std::int64_t rows = address.row.absolute == absoluteParts ? offset.rows : 0;
    if (!target || target->column + columns < 0 || target->row + rows < 0)
        return false;
    *address.column.number += columns;
    *address.row.number += rows;
    return true;
}

CellRange SingleCellRef::Bounds(const CellPosition& cell, const TableSize& table) const {
    // The table limits the columns only; a row below its end still resolves.
    const std::optional<CellPosition> target = address.Resolve(cell, table.columns);
    return target ? CellRange{*target, *target} : throw FormulaResultCode::InvalidReference;
}

void SingleCellRef::AddressText(TextOutput& out) const {
    (out.style == ReferenceStyle::A1 ? WriteA1Address : WriteR1C1Address)(out.text, address, out.cell);
}

// The dashes before a number count like those before the reference. Any other text is typed as it stands. The signs
// before the reference tell a cell's text by its source, and what a minus or a percent sign makes of it has none.
CalculationResult SingleCellRef::Value() const {
    // For a text of dashes alone the search finds nothing, and the minimum turns that into the
    // length, so that substr gets a valid start.
    const std::size_t dashes = std::min(valueText.find_first_not_of(u'-'), valueText.size());
    CalculationResult result;
    result.source = this;
    result.SetFromText(valueText.substr(dashes));
    if (result.Type() == ResultType::Number) {
        // An even count cancels out: --5 is 5 and ---5 is -5.
        if (dashes % 2 != 0)
            result.SetNumber(-result.ToNumber());
    } else if (dashes > 0) {
        // What follows the dashes was no number, so the whole text is put back, dashes included.
        result.SetString(std::u16string(valueText));
    }
    return WithUnaryOperators(*this, std::move(result));
}

bool RangeCellRef::Shift(const CellOffset& offset, const CellPosition& cell, bool absoluteParts) {
    return first.Shift(offset, cell, absoluteParts) && second.Shift(offset, cell, absoluteParts);
}

CellRange RangeCellRef::Bounds(const CellPosition& cell, const TableSize& table) const {
    if (direction != Direction::None)
        return DirectionBounds(direction, cell, table);
    // The corners may stand in any order, as mixed absolute and relative parts are not sorted
    // beforehand. B3:A1 gives the bounds from A1 to B3.
    const CellPosition a = first.Bounds(cell, table).first;
    const CellPosition b = second.Bounds(cell, table).first;
    return {{std::min(a.column, b.column), std::min(a.row, b.row)},
            {std::max(a.column, b.column), std::max(a.row, b.row)}};
}

void RangeCellRef::AddressText(TextOutput& out) const {
    if (direction != Direction::None) {
        out.text += DirectionWord(direction);
        return;
    }
    // The corners write only their addresses; the sheet prefix has been written once by
    // ContentText.
    first.AddressText(out);
    out.text += u':';
    second.AddressText(out);
}

CalculationResult RangeCellRef::Value() const {
    if (HasMinusSign(*this))
        return ErrorResult(ErrorConstantID::Value);
    // The texts form one flat list, which the column count divides into rows.
    ResultArray array = {.columnCount = valuesPerRow};
    array.elements.reserve(valueTexts.size());
    for (const std::u16string_view text : valueTexts) {
        CalculationResult& element = array.elements.emplace_back();
        element.SetFromText(text);
        element.source = this;
        element.fromRange = true;
    }
    CalculationResult result = ArrayResult(std::move(array));
    result.source = this;
    return result;
}

void NormaliseRangeCorners(RangeCellRef& range) {
    Address& first = range.first.address;
    Address& second = range.second.address;
    // A whole column or row lacks one number in its corners and is left as written.
    if (!first.IsCell() || !second.IsCell())
        return;
    // Columns and rows are ordered independently, so A3:B1 becomes A1:B3, with corners that
    // neither side named.
    PutInOrder(first.column, second.column);
    PutInOrder(first.row, second.row);
}

}  // namespace QuorvaneFilters::ExcelFormulas
