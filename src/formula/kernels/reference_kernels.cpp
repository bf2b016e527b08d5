// The functions of addresses, of the constant pi and of chance.
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "formula/kernels/kernels.h"
#include "formula/tree/cell_reference.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

/// The integer part of a number, if that is from 1 to `most`.
std::optional<std::int32_t> ReadOrdinal(const CalculationResult& value, std::int32_t most) {
    const double whole = std::trunc(value.ToNumber());
    if (IsNumeric(value) && whole >= 1.0 && whole <= most)
        return static_cast<std::int32_t>(whole);
    return std::nullopt;
}

enum AbsoluteKind { BothAbsolute = 1, RowAbsolute, ColumnAbsolute, NeitherAbsolute };

std::u16string AddressOf(std::int32_t row, std::int32_t column, std::int32_t kind, bool isA1) {
    // A relative part in R1C1 notation shows the number as it was given, not a distance from the formula's cell.
    const auto part = [isA1](std::int32_t number, bool absolute) {
        return AddressPart{absolute || isA1 ? number - 1 : number, absolute};
    };
    const ExcelFormulas::Address address = {part(column, kind == BothAbsolute || kind == ColumnAbsolute),
                                            part(row, kind == BothAbsolute || kind == RowAbsolute)};
    std::u16string text;
    (isA1 ? WriteA1Address : WriteR1C1Address)(text, address, {0, 0});
    return text;
}

/// The formula's own cell, or the first corner of the reference that the argument comes from.
std::optional<CellPosition> CellOf(const Arguments& arguments, const CellPosition& cell) {
    if (arguments.empty())
        return cell;
    const CellReference* source = arguments[0].source;
    if (arguments.size() > 1 || source == nullptr)
        return std::nullopt;
    const SingleCellRef& corner = source->referenceKind == ReferenceKind::Range
                                      ? static_cast<const RangeCellRef*>(source)->first
                                      : *static_cast<const SingleCellRef*>(source);
    return corner.address.Resolve(cell);
}

CalculationResult Coordinate(const Arguments& arguments, const CellPosition& cell, std::uint32_t CellPosition::*axis) {
    const std::optional<CellPosition> target = CellOf(arguments, cell);
    return target ? NumberResult((*target).*axis + 1.0) : ErrorResult(ErrorConstantID::Reference);
}

/// Measures the cells that were handed over for a range. Throws NotSupported for any other array.
CalculationResult Extent(const Arguments& arguments, std::size_t (*measure)(const ResultArray&)) {
    const CalculationResult& range = OnlyArgument(arguments);
    if (range.Type() != ResultType::Array)
        return ValueError();
    if (range.source == nullptr)
        throw FormulaResultCode::NotSupported;
    return NumberResult(static_cast<double>(measure(range.GetArray())));
}

/// From 0 to 1, from a generator that is seeded anew: no state survives a call.
double DrawUnit() {
    constexpr double kOutputRange = 4294967296.0;
    std::mt19937 generator(std::random_device{}());
    const auto low = static_cast<double>(generator());
    const auto high = static_cast<double>(generator());
    return (low + high * kOutputRange) / (kOutputRange * kOutputRange);
}

}  // namespace

// Every fault is #NUM!, also a wrong number of arguments.
CalculationResult Address::Calculate(const Arguments& arguments, const CellPosition&) const {
    enum Argument { RowNumber, ColumnNumber, Kind, IsA1, Sheet };
    if (arguments.size() <= ColumnNumber || arguments.size() > Sheet + 1)
        return NumberError();
    const auto given = [&arguments](Argument index, const CalculationResult& otherwise) {
        return index < arguments.size() && arguments[index].Type() != ResultType::Empty ? arguments[index] : otherwise;
    };
    const std::optional<std::int32_t> row = ReadOrdinal(arguments[RowNumber], INT32_MAX);
    const std::optional<std::int32_t> column = ReadOrdinal(arguments[ColumnNumber], INT32_MAX);
    const std::optional<std::int32_t> kind = ReadOrdinal(given(Kind, NumberResult(BothAbsolute)), NeitherAbsolute);
    const CalculationResult isA1 = given(IsA1, LogicalResult(true));
    const CalculationResult sheet = given(Sheet, StringResult({}));
    if (!row || !column || !kind || isA1.Type() != ResultType::Logical || sheet.Type() != ResultType::String)
        return NumberError();
    const std::u16string prefix = sheet.IsEmptyText() ? u"" : sheet.ToText() + u'!';
    return StringResult(prefix + AddressOf(*row, *column, *kind, isA1.GetLogical()));
}

CalculationResult Row::Calculate(const Arguments& arguments, const CellPosition& cell) const {
    return Coordinate(arguments, cell, &CellPosition::row);
}

CalculationResult Column::Calculate(const Arguments& arguments, const CellPosition& cell) const {
    return Coordinate(arguments, cell, &CellPosition::column);
}

CalculationResult Rows::Calculate(const Arguments& arguments, const CellPosition&) const {
    return Extent(arguments, [](const ResultArray& cells) { return cells.elements.size() / cells.columnCount; });
}

CalculationResult Columns::Calculate(const Arguments& arguments, const CellPosition&) const {
    return Extent(arguments, [](const ResultArray& cells) { return cells.columnCount; });
}

CalculationResult Pi::Calculate(const Arguments& arguments, const CellPosition&) const {
    RequireCount(arguments, 0, 0);
    return NumberResult(kPi);
}

CalculationResult Rand::Calculate(const Arguments& arguments, const CellPosition&) const {
    RequireCount(arguments, 0, 0);
    return NumberResult(DrawUnit());
}

// The draw is rounded, so the two ends come about half as often as the numbers between them.
CalculationResult RandBetween::Calculate(const Arguments& arguments, const CellPosition&) const {
    return WithTwoNumbers(arguments, {.logicals = Logicals::Refused}, [](double bottom, double top) {
        return bottom > top ? NumberError() : NumberResult(std::round(DrawUnit() * (top - bottom) + bottom));
    });
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
