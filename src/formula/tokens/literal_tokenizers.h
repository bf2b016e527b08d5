// The tokenizers of numbers and of the fixed words. What they accept is the text from the first index to Position().
#pragma once

#include "formula/tokens/tokenizer.h"

/// 12, 1.5, .5, 1. and 2E+3. A sign is an operator.
class NumericalConstantTokenizer final : public Tokenizer {
public:
    NumericalConstantTokenizer(const TokenContext& context, int first, int last) : Tokenizer(context, first, last) {}

private:
    enum class State { Start, Integer, Fraction, AfterE, AfterExponentSign, Exponent };

    void Consume() override;
    void ConsumeMantissa(char16_t c);
    /// For the states in which the number may end.
    void Enter(State next);

    State state = State::Start;
};

/// TRUE and FALSE, in upper case.
class LogicalConstantTokenizer final : public Tokenizer {
public:
    LogicalConstantTokenizer(const TokenContext& context, int first, int last) : Tokenizer(context, first, last) {}

private:
    void Consume() override;
};

/// The texts of ErrorConstantTable.
class ErrorConstantTokenizer final : public Tokenizer {
public:
    ErrorConstantTokenizer(const TokenContext& context, int first, int last) : Tokenizer(context, first, last) {}

private:
    void Consume() override;
    bool ReadLiteralAfterN();
};

/// ABOVE, BELOW, LEFT and RIGHT, in any case.
class CellRangeDirectionTokenizer final : public Tokenizer {
public:
    CellRangeDirectionTokenizer(const TokenContext& context, int first, int last) : Tokenizer(context, first, last) {}

    QuorvaneFilters::ExcelFormulas::Direction direction = QuorvaneFilters::ExcelFormulas::Direction::None;

private:
    void Consume() override;
};
