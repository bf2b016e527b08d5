/*
 * Converts one corner of a reference between its written parts and numbers, in both notations.
 * Parsing needs no cell and keeps offsets as offsets; writing first resolves the address against
 * the formula's cell, so an address parsed in one notation can be written in the other.
 */
#include "formula/tree/address.h"

#include "common/number_text.h"
#include "common/result_codes.h"
#include "common/value_readers.h"

namespace QuorvaneFilters::ExcelFormulas {
namespace {

// kNoIndex, for a part that is missing or does not fit 32 bits, lies beyond the limit too.
AddressPart A1Part(const WrittenPart& written, std::uint32_t index) {
    // The largest index that passes is 2147483646, which is written as row 2147483647.
    const bool fits = index < kMaxWrittenNumber;
    return {fits ? std::optional<std::int64_t>(index) : std::nullopt, written.absolute};
}

AddressPart R1C1Part(const WrittenPart& written) {
    AddressPart part = {std::nullopt, written.absolute, !written.absolute};
    // A part that is present without a number, as in RC, is an offset of 0, while an absent part
    // stays empty. R5 gives 4 and R[-2] gives -2.
    const std::optional<std::int32_t> number = written.text.empty() ? 0 : ParseInt(written.text);
    if (written.present && number)
        part.number = written.absolute ? *number - 1 : *number;
    return part;
}

CellPosition ResolveOrThrow(const Address& address, const CellPosition& cell) {
    const std::optional<CellPosition> target = address.Resolve(cell);
    return target ? *target : throw FormulaResultCode::InvalidReference;
}

/// The number, if R1C1 notation reads it.
std::int64_t Readable(std::int64_t number) {
    const bool fits = number >= -kMaxWrittenNumber - 1 && number <= kMaxWrittenNumber;
    return fits ? number : throw FormulaResultCode::InvalidReference;
}

// Takes the resolved index and not the stored number. Row index 4 is R5 when absolute, and R[-2]
// from a formula in row index 6.
void WriteR1C1Part(std::u16string& out, char16_t letter, bool absolute, std::int64_t index, std::int64_t origin) {
    out += letter;
    if (absolute)
        return AppendInteger(out, Readable(index + 1));
    out += u'[';
    AppendInteger(out, Readable(index - origin));
    out += u']';
}

}  // namespace

std::optional<CellPosition> Address::Resolve(const CellPosition& cell, std::uint32_t columnLimit) const {
    // IndexFrom reads the numbers without a test, so this check must come first. The sums are made
    // in 64 bits and narrowed only after the range check, so an offset that leads before the first
    // row shows as negative and does not wrap.
    if (!IsCell())
        return std::nullopt;
    const std::int64_t columnIndex = column.IndexFrom(cell.column);
    const std::int64_t rowIndex = row.IndexFrom(cell.row);
    if (columnIndex < 0 || columnIndex >= columnLimit || rowIndex < 0 || rowIndex >= kNoIndex)
        return std::nullopt;
    return CellPosition{static_cast<std::uint32_t>(columnIndex), static_cast<std::uint32_t>(rowIndex)};
}

Address ParseA1Address(const WrittenAddress& written) {
    // Column and row are parsed on their own, and from each parse only the matching half is used.
    return {A1Part(written.column, ParseCellReference(written.column.text).column),
            A1Part(written.row, ParseCellReference(written.row.text).row)};
}

Address ParseR1C1Address(const WrittenAddress& written) {
    return {R1C1Part(written.column), R1C1Part(written.row)};
}

void WriteA1Address(std::u16string& out, const Address& address, const CellPosition& cell) {
    const CellPosition target = ResolveOrThrow(address, cell);
    // The same limit as in A1Part, so whatever is written here can be parsed again.
    if (target.column >= kMaxWrittenNumber || target.row >= kMaxWrittenNumber)
        throw FormulaResultCode::InvalidReference;
    if (address.column.absolute)
        out += u'$';
    out += ColumnLetters(target.column);
    if (address.row.absolute)
        out += u'$';
    AppendInteger(out, std::int64_t{target.row} + 1);
}

void WriteR1C1Address(std::u16string& out, const Address& address, const CellPosition& cell) {
    const CellPosition target = ResolveOrThrow(address, cell);
    WriteR1C1Part(out, u'R', address.row.absolute, target.row, cell.row);
    WriteR1C1Part(out, u'C', address.column.absolute, target.column, cell.column);
}

}  // namespace QuorvaneFilters::ExcelFormulas
