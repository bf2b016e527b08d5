/*
 * Computes the values of literals and prints those that need more than their stored text. A
 * number, string or logical value becomes a result first and then passes through
 * WithUnaryOperators, while an error skips that step and keeps its value. An array evaluates or
 * prints its elements through their own virtual methods.
 */
#include "formula/tree/constants.h"

#include <utility>

#include "formula/calculation/operators.h"

namespace QuorvaneFilters::ExcelFormulas {

using namespace Calculation;

CalculationResult NumericalConstant::Calculate() const {
    CalculationResult result;
    result.SetFromText(text);
    if (result.Type() != ResultType::Number)
        throw FormulaResultCode::CalculationError;
    return WithUnaryOperators(*this, std::move(result));
}

CalculationResult StringConstant::Calculate() const {
    return WithUnaryOperators(*this, StringResult(std::u16string(text)));
}

void StringConstant::ContentText(TextOutput& out, bool) const {
    out.text += u'"';
    AppendDoublingQuotes(out.text, text, u'"');
    out.text += u'"';
}

CalculationResult LogicalConstant::Calculate() const {
    return WithUnaryOperators(*this, LogicalResult(id == LogicalConstantID::True));
}

CalculationResult ErrorConstant::Calculate() const {
    return ErrorResult(id);
}

CalculationResult ArrayConstant::Calculate() const {
    // The element's own sign is applied by its Calculate before the array's: -{-1,2} takes -1 from
    // the first element and gives 1. Reading elements[0] relies on the array never being empty.
    if (HasMinusSign(*this))
        return WithUnaryOperators(*this, elements[0]->Calculate());
    ResultArray array = {.columnCount = columnCount};
    array.elements.reserve(elements.size());
    for (const Constant* element : elements)
        array.elements.push_back(element->Calculate());
    return ArrayResult(std::move(array));
}

void ArrayConstant::ContentText(TextOutput& out, bool) const {
    AppendInBraces(out.text, elements, columnCount, [&](const Constant* element) { element->AppendText(out, false); });
}

}  // namespace QuorvaneFilters::ExcelFormulas
