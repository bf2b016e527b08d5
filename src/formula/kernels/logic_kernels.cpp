// The functions that give logicals, pick among their arguments, or describe a value.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "common/value_readers.h"
#include "formula/kernels/kernels.h"
#include "formula/tree/cell_reference.h"

namespace QuorvaneFilters::ExcelFormulas::Calculation {
namespace {

// Texts, arrays, errors and omitted arguments have none, so even the text "TRUE" does not count.
bool HasTruthValue(const CalculationResult& value) {
    return value.Type() == ResultType::Logical || IsNumeric(value);
}

/// AND and OR let the texts of a range and an empty cell pass, and no other.
bool IsStrayText(const CalculationResult* value) {
    // A direct text is always stray. A text from a single referenced cell is stray unless it is
    // empty, which is how a blank cell arrives.
    return value->Type() == ResultType::String && !value->fromRange &&
           (value->source == nullptr || !value->IsEmptyText());
}

/// `decisive` is the value at which the walk stops: false for AND, true for OR. To AND a text is false; OR skips it.
CalculationResult Connect(const Arguments& arguments, bool decisive) {
    RequireCount(arguments, 1, kAnyCount);
    const std::vector<const CalculationResult*> values = FlattenArguments(arguments);
    // Checked over all values before the walk, so that an early decisive value cannot hide a stray
    // text: OR(TRUE,"x") is #VALUE!.
    if (std::ranges::any_of(values, IsStrayText))
        return ValueError();
    bool anyCounted = false;
    for (const CalculationResult* value : values) {
        // Omitted arguments and errors inside arrays are skipped for both functions. Only for AND
        // does a text go on to the comparison below.
        if (!HasTruthValue(*value) && (decisive || value->Type() != ResultType::String))
            continue;
        // For AND(1,0) the 1 is true and is merely counted, then the 0 equals the decisive false
        // and ends the walk.
        if ((value->ToNumber() != 0.0) == decisive)
            return LogicalResult(decisive);
        anyCounted = true;
    }
    // Reached when no value was decisive. If none was counted either, as for OR over a range of
    // texts, there is nothing to answer with.
    return anyCounted ? LogicalResult(!decisive) : ValueError();
}

// A branch that is present but left empty shows as 0, so IF(TRUE,) gives 0 rather than an empty
// result.
CalculationResult Chosen(const CalculationResult& argument) {
    return argument.Type() == ResultType::Empty ? NumberResult(0.0) : argument;
}

// The values are positions in the argument list. The enum is unscoped so that they serve directly
// as indexes and, plus one, as argument counts.
enum IfArgument : std::uint8_t { Condition, Then, Else };

/// The argument that IF reads after its condition. None for a condition that is no logical, and for FALSE without a
/// third argument.
std::optional<std::size_t> IfBranch(const CalculationResult& condition, std::size_t count) {
    if (condition.Type() != ResultType::Logical)
        return std::nullopt;
    // The count is not checked here: Calculate has already required two arguments, and
    // ChosenArguments compares the index itself.
    if (condition.GetLogical())
        return Then;
    return count > Else ? std::optional<std::size_t>(Else) : std::nullopt;
}

/// The argument that a position of CHOOSE names, if it names one among the `count`.
std::optional<std::size_t> ChoiceAt(const CalculationResult& position, std::size_t count) {
    const double index = position.ToNumber();
    // The count includes the position itself at index 0, so with three arguments 1 and 2 are valid
    // and 3 is not. A fraction is cut off, making 2.9 the second choice. The range test must
    // precede the cast, which is undefined for a double that does not fit; NaN fails it too.
    if (IsNumeric(position) && index >= 1.0 && index < static_cast<double>(count))
        return static_cast<std::size_t>(index);
    return std::nullopt;
}

/// #VALUE! when the position names no argument of CHOOSE.
CalculationResult ChooseAt(const CalculationResult& position, const Arguments& arguments) {
    const std::optional<std::size_t> index = ChoiceAt(position, arguments.size());
    return index ? Chosen(arguments[*index]) : ValueError();
}

/// The first of `count` arguments, to which the caller adds those that it chooses.
std::vector<bool> OnlyTheFirst(std::size_t count) {
    // The count must be at least 1, since front() on an empty list is undefined.
    std::vector<bool> chosen(count, false);
    chosen.front() = true;
    return chosen;
}

CalculationResult ChooseEach(const ResultArray& positions, const Arguments& arguments) {
    // The result is a single row whatever the shape of the positions: a block of two by two gives
    // four columns.
    ResultArray row = {.columnCount = positions.elements.size()};
    for (const CalculationResult& position : positions.elements) {
        CalculationResult& value = row.elements.emplace_back(ChooseAt(position, arguments));
        // No argument is an error itself, so an error here means a position out of range. One such
        // position, or a chosen array, which cannot be nested in the row, turns the whole result
        // into #VALUE!.
        if (value.Type() == ResultType::Error || value.Type() == ResultType::Array)
            return ValueError();
        // Marked like cells of a range, so that an enclosing SUM takes only the numbers among
        // them.
        value.fromRange = true;
    }
    return ArrayResult(std::move(row));
}

/// Whether a number comes from a cell whose text is more than a number, such as 5% or Q3.
bool ComesFromText(const CalculationResult& number) {
    // The kind is tested before the cast, because only a Single reference is known to be a
    // SingleCellRef.
    return number.source != nullptr && number.source->referenceKind == ReferenceKind::Single &&
           !ParseDouble(static_cast<const SingleCellRef*>(number.source)->valueText);
}

/// The tests look only at the top left cell of a range.
const CalculationResult& FirstElement(const Arguments& arguments) {
    // The reference points into the arguments and lives no longer than they do. An array must have
    // at least one element.
    return FlattenArrayRows(OnlyArgument(arguments)).front();
}

CalculationResult HasRemainder(const Arguments& arguments, double remainder) {
    const CalculationResult& value = FirstElement(arguments);
    // The fmod of infinity is NaN, which would match neither remainder and make a number neither
    // even nor odd.
    if (!IsNumeric(value) || !std::isfinite(value.ToNumber()))
        return ValueError();
    // fmod keeps the sign of its first operand, hence fabs: -3.7 is cut to -3, leaves -1 and
    // counts as odd.
    return LogicalResult(std::fabs(std::fmod(std::trunc(value.ToNumber()), 2.0)) == remainder);
}

// The values are the very numbers that TYPE returns, so changing one changes results.
enum class TypeNumber { Number = 1, Text = 2, Logical = 4, Error = 16, Other = 64 };

TypeNumber TypeNumberOf(const CalculationResult& value) {
    switch (value.Type()) {
        case ResultType::Number:
            // A cell showing 5% holds a number but is classed as text, so TYPE gives 2 and N gives
            // 0 for it.
            return ComesFromText(value) ? TypeNumber::Text : TypeNumber::Number;
        case ResultType::String:
            return TypeNumber::Text;
        case ResultType::Logical:
            return TypeNumber::Logical;
        case ResultType::Error:
            return TypeNumber::Error;
        // Arrays and omitted arguments end here.
        default:
            return TypeNumber::Other;
    }
}

}  // namespace

CalculationResult True::Calculate(const Arguments& arguments, const CellPosition&) const {
    RequireCount(arguments, 0, 0);
    return LogicalResult(true);
}

CalculationResult False::Calculate(const Arguments& arguments, const CellPosition&) const {
    RequireCount(arguments, 0, 0);
    return LogicalResult(false);
}

CalculationResult Na::Calculate(const Arguments&, const CellPosition&) const {
    return ErrorResult(ErrorConstantID::NotAvailable);
}

CalculationResult Not::Calculate(const Arguments& arguments, const CellPosition&) const {
    const CalculationResult& value = OnlyArgument(arguments);
    return HasTruthValue(value) ? LogicalResult(value.ToNumber() == 0.0) : ValueError();
}

CalculationResult And::Calculate(const Arguments& arguments, const CellPosition&) const {
    return Connect(arguments, false);
}

CalculationResult Or::Calculate(const Arguments& arguments, const CellPosition&) const {
    return Connect(arguments, true);
}

// A number is no condition.
CalculationResult If::Calculate(const Arguments& arguments, const CellPosition&) const {
    RequireCount(arguments, Then + 1, Else + 1);
    const CalculationResult& condition = arguments[Condition];
    // Needed although IfBranch tests the same thing: it returns nothing both for this case and for
    // FALSE without a third argument, and the latter must give FALSE instead of an error.
    if (condition.Type() != ResultType::Logical)
        return ValueError();
    const std::optional<std::size_t> branch = IfBranch(condition, arguments.size());
    return branch ? Chosen(arguments[*branch]) : LogicalResult(false);
}

std::vector<bool> If::ChosenArguments(const CalculationResult& condition, std::size_t count) const {
    std::vector<bool> chosen = OnlyTheFirst(count);
    // With a lone TRUE condition the branch index is 1 and so is the count. The comparison keeps
    // the write inside the list and leaves the complaint to Calculate.
    if (const std::optional<std::size_t> branch = IfBranch(condition, count); branch && *branch < count)
        chosen[*branch] = true;
    return chosen;
}

CalculationResult Choose::Calculate(const Arguments& arguments, const CellPosition&) const {
    RequireCount(arguments, 2, kAnyCount);
    const CalculationResult& position = arguments.front();
    // An array of positions gives one result for each element, any other position a single value.
    return position.Type() == ResultType::Array ? ChooseEach(position.GetArray(), arguments)
                                                : ChooseAt(position, arguments);
}

std::vector<bool> Choose::ChosenArguments(const CalculationResult& position, std::size_t count) const {
    std::vector<bool> chosen = OnlyTheFirst(count);
    // Each position in an array marks its own argument: {1,3} marks indexes 0, 1 and 3. Repeated
    // positions mark the same one again, and invalid ones mark nothing.
    for (const CalculationResult& each : FlattenArrayRows(position)) {
        if (const std::optional<std::size_t> index = ChoiceAt(each, count))
            chosen[*index] = true;
    }
    return chosen;
}

CalculationResult N::Calculate(const Arguments& arguments, const CellPosition&) const {
    const CalculationResult& value = OnlyArgument(arguments);
    const TypeNumber type = TypeNumberOf(value);
    // The error is passed on under its own id instead of becoming 0.
    if (type == TypeNumber::Error)
        return ErrorResult(value.GetErrorId());
    return NumberResult(type == TypeNumber::Number || type == TypeNumber::Logical ? value.ToNumber() : 0.0);
}

CalculationResult Type::Calculate(const Arguments& arguments, const CellPosition&) const {
    return NumberResult(static_cast<int>(TypeNumberOf(OnlyArgument(arguments))));
}

// Looks only at where the value came from, so the content of the cell does not matter.
CalculationResult IsRef::Calculate(const Arguments& arguments, const CellPosition&) const {
    return LogicalResult(OnlyArgument(arguments).source != nullptr);
}

// A blank cell is recognised by its empty text, so a referenced cell holding an empty text counts
// as blank too.
CalculationResult IsBlank::Calculate(const Arguments& arguments, const CellPosition&) const {
    return LogicalResult(FirstElement(arguments).IsEmptyText());
}

CalculationResult IsText::Calculate(const Arguments& arguments, const CellPosition&) const {
    const CalculationResult& value = FirstElement(arguments);
    return LogicalResult(value.Type() == ResultType::String && !value.IsEmptyText());
}

CalculationResult IsNonText::Calculate(const Arguments& arguments, const CellPosition&) const {
    const CalculationResult& value = FirstElement(arguments);
    return LogicalResult(value.Type() != ResultType::String || value.IsEmptyText());
}

// Unlike Type, this does not look at the cell's text, so a cell showing 5% is a number here.
CalculationResult IsNumber::Calculate(const Arguments& arguments, const CellPosition&) const {
    return LogicalResult(IsNumeric(FirstElement(arguments)));
}

CalculationResult IsLogical::Calculate(const Arguments& arguments, const CellPosition&) const {
    return LogicalResult(FirstElement(arguments).Type() == ResultType::Logical);
}

CalculationResult IsEven::Calculate(const Arguments& arguments, const CellPosition&) const {
    return HasRemainder(arguments, 0.0);
}

CalculationResult IsOdd::Calculate(const Arguments& arguments, const CellPosition&) const {
    return HasRemainder(arguments, 1.0);
}

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
