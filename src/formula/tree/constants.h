// The literals of a formula.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formula/calculation/calculation_result.h"
#include "formula/tree/parse_tree.h"

namespace QuorvaneFilters::ExcelFormulas {

enum class ConstantType : std::uint8_t { Error, Logical, Numerical, String, Array };

class Constant : public Formula {
public:
    /// Its value, with the unary operators applied. An error stays what it is.
    virtual Calculation::CalculationResult Calculate() const = 0;

    ConstantType constantType;
    std::u16string_view text;

protected:
    Constant(ConstantType constantType, std::u16string_view text, int textPosition)
        : Formula(ParseTreeNodeKind::Constant, textPosition), constantType(constantType), text(text) {}

    void ContentText(TextOutput& out, bool) const override { out.text += text; }
};

inline bool IsConstant(const ParseTreeNode& node, ConstantType type) {
    return node.kind == ParseTreeNodeKind::Constant && static_cast<const Constant&>(node).constantType == type;
}

/// A constant that is one of a few words.
template <typename Id>
class ConstantTerminal : public Constant {
public:
    Id id;

protected:
    ConstantTerminal(ConstantType constantType, std::u16string_view text, int textPosition, Id id)
        : Constant(constantType, text, textPosition), id(id) {}
};

class NumericalConstant final : public Constant {
public:
    NumericalConstant(std::u16string_view text, int textPosition)
        : Constant(ConstantType::Numerical, text, textPosition) {}

    /// Throws CalculationError for a number too large for a double.
    Calculation::CalculationResult Calculate() const override;
};

class StringConstant final : public Constant {
public:
    StringConstant(std::u16string_view text, int textPosition) : Constant(ConstantType::String, text, textPosition) {}

    Calculation::CalculationResult Calculate() const override;

private:
    void ContentText(TextOutput& out, bool parenthesise) const override;
};

enum class LogicalConstantID : std::uint8_t { False = 1, True };

class LogicalConstant final : public ConstantTerminal<LogicalConstantID> {
public:
    /// The text is kTrueText or kFalseText.
    LogicalConstant(std::u16string_view text, int textPosition)
        : ConstantTerminal(ConstantType::Logical, text, textPosition,
                           text == kTrueText ? LogicalConstantID::True : LogicalConstantID::False) {}

    Calculation::CalculationResult Calculate() const override;
};

class ErrorConstant final : public ConstantTerminal<ErrorConstantID> {
public:
    /// The text is one of ErrorConstantTable.
    ErrorConstant(std::u16string_view text, int textPosition)
        : ConstantTerminal(ConstantType::Error, text, textPosition,
                           static_cast<ErrorConstantID>(ErrorConstantTable.Find(text))) {}

    Calculation::CalculationResult Calculate() const override;
};

class ArrayConstant final : public Constant {
public:
    ArrayConstant(std::size_t columnCount, int textPosition)
        : Constant(ConstantType::Array, {}, textPosition), columnCount(columnCount) {}

    /// With a minus sign before it, an array is its first element.
    Calculation::CalculationResult Calculate() const override;

    std::size_t columnCount;
    ArenaVector<const Constant*> elements;  ///< Row by row; there is at least one.

private:
    void ContentText(TextOutput& out, bool parenthesise) const override;
};

}  // namespace QuorvaneFilters::ExcelFormulas
