#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/result_codes.h"
#include "formula/vocabulary.h"

namespace QuorvaneFilters::ExcelFormulas {
class CellReference;
}

namespace QuorvaneFilters::ExcelFormulas::Calculation {

enum class ResultType : std::uint8_t { Empty, String, Number, Logical, Error, Array };

struct ResultArray;

/// The value of any step of an evaluation. Copies share their text and their elements, and never see one another
/// change. A getter of another type than the value's throws FormulaResultCode::Failed.
class CalculationResult {
public:
    ResultType Type() const { return static_cast<ResultType>(value.index()); }
    bool IsEmptyText() const { return Type() == ResultType::String && GetString().empty(); }

    /// The setters leave `source` and `fromRange` as they are.
    void Clear() { value = std::monostate(); }
    void SetString(std::u16string text);
    void SetNumber(double number) { value = number; }
    void SetLogical(bool logical) { value = logical; }
    void SetError(ErrorConstantID id) { value = id; }
    void SetArray(ResultArray array);

    /// Types a cell's text: exactly TRUE or FALSE is a logical, what ParseNumberText reads a number, and the rest a
    /// string. An empty cell is the empty string.
    void SetFromText(std::u16string_view text);

    /// For a string. It costs only the appended units, unless the text is shared.
    void AppendString(std::u16string_view text);

    std::u16string_view GetString() const;
    ErrorConstantID GetErrorId() const { return Get<ErrorConstantID>(); }
    bool GetLogical() const { return Get<bool>(); }
    const ResultArray& GetArray() const { return *Get<SharedArray>(); }
    std::size_t ArrayElementCount() const;

    /// 1 or 0 for a logical, the first element's for an array, and 0 for all that is no number: strings are not read.
    double ToNumber() const;

    /// The text to show. Only a number by itself takes the format. Throws CalculationError for a number that is not
    /// finite, UnknownValue for the error None and Failed for an empty result.
    std::u16string ToText(std::u16string_view numberFormat = {}) const;

    /// The reference whose value this is, or was calculated from. Kernels tell by it a cell's text from one that is
    /// written in the formula.
    const CellReference* source = nullptr;
    bool fromRange = false;  ///< It is one of the cells of a range.

private:
    using SharedString = std::shared_ptr<std::u16string>;  // Null for the empty text.
    using SharedArray = std::shared_ptr<const ResultArray>;

    template <typename T>
    const T& Get() const {
        const T* held = std::get_if<T>(&value);
        return held != nullptr ? *held : throw FormulaResultCode::Failed;
    }

    std::variant<std::monostate, SharedString, double, bool, ErrorConstantID, SharedArray> value;  // As ResultType.
};

/// A rectangle of at least one value. None of them is an array.
struct ResultArray {
    std::vector<CalculationResult> elements = {};  ///< Row by row.
    std::size_t columnCount = 1;
};

/// New values, without a source.
CalculationResult StringResult(std::u16string text);
CalculationResult NumberResult(double number);
CalculationResult LogicalResult(bool logical);
CalculationResult ErrorResult(ErrorConstantID id);
CalculationResult ArrayResult(ResultArray array);

/// Only two strings (by code unit), two numbers or two logicals compare. All other pairs are neither equal nor ordered.
bool ValuesEqual(const CalculationResult& a, const CalculationResult& b);
bool ValueLess(const CalculationResult& a, const CalculationResult& b);

}  // namespace QuorvaneFilters::ExcelFormulas::Calculation
