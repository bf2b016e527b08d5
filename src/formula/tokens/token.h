// The tokens of a formula. They live in the arena of one parse and never leave the parser. Indexes count 16-bit units
// from 0, and ranges of them include both ends.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "common/arena.h"
#include "common/arena_vector.h"
#include "formula/vocabulary.h"

/// What the tokens and the tokenizers of one parse share.
struct TokenContext {
    std::u16string_view text;
    QuorvaneFilters::ExcelFormulas::ReferenceStyle notation;
    QuorvaneFilters::Arena& arena;
    /// Operands are recognised by trial: a trial that fails leaves its position here until another one reads an
    /// operand at that place. It means something only when the whole parse fails.
    std::uint32_t& errorPosition;
    /// The stretch that was last searched in vain for the end of a workbook name. Every name of a long sum asks for the
    /// same search, which is made only once.
    mutable struct {
        int first = 0;
        int last = -1;
    } searched = {};

    std::u16string_view Slice(int first, int last) const { return text.substr(first, last - first + 1); }

    /// Blanks mean nothing where a span of the text begins, right after a '(' or a ',' and at the start of the text,
    /// where one ends, right before a ')' or a ',' and at the end, and beside an operator. In all those places a line
    /// break is a blank too. Between two operands a space is the intersection, and a line break is refused.
    static constexpr std::u16string_view kBlanks = u" \n\r";
    static constexpr bool IsLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }
    static constexpr bool IsBlank(char16_t c) { return kBlanks.find(c) != std::u16string_view::npos; }

    /// True for a '(' or a ',', and for the index before the text.
    bool OpensSpan(int index) const { return index < 0 || text[index] == u'(' || text[index] == u','; }
    /// True for a ')' or a ',', and for the index after the text.
    bool ClosesSpan(int index) const { return index >= std::ssize(text) || text[index] == u')' || text[index] == u','; }
    /// True for an empty stretch too.
    bool HoldsOnlyBlanks(int first, int last) const {
        return first > last || Slice(first, last).find_first_not_of(kBlanks) == std::u16string_view::npos;
    }
    /// The last index up to `index` that holds no blank, or -1.
    int BeforeBlanks(int index) const;

    /// The text with each doubled quote made single.
    std::u16string_view Unquote(std::u16string_view quoted, char16_t quote) const;

    void SetErrorPosition(int index) const { errorPosition = static_cast<std::uint32_t>(index); }
    void SetErrorPositionIfUnset(int index) const {
        if (errorPosition == QuorvaneFilters::ExcelFormulas::kNoErrorPosition)
            SetErrorPosition(index);
    }
};

enum class FormulaTokenType : std::uint8_t {
    PrefixOperator = 0,
    PostfixOperator = 2,
    ExpressionConcatenation,
    ParenthesisPair,
    FunctionExpression,
    CellReference,
    NumericalConstant,
    LogicalConstant,
    ErrorConstant,
    StringConstant,
    NameToken,
    ArrayConstant,
};

class Token {
public:
    FormulaTokenType Type() const { return type; }

    int position;  ///< Of the token's own first character, without its operators.

protected:
    Token(FormulaTokenType type, int position) : position(position), type(type) {}

private:
    FormulaTokenType type;
};

/// An operator before an operand. A binary operator is the first prefix operator of its right operand.
class PrefixOperator : public Token {
public:
    PrefixOperator(int position, std::u16string_view text)
        : Token(FormulaTokenType::PrefixOperator, position), text(text) {}

    std::u16string_view text;
};

class PostfixOperator : public Token {
public:
    explicit PostfixOperator(int position) : Token(FormulaTokenType::PostfixOperator, position) {}

    static constexpr std::u16string_view text = u"%";
};

/// An operand or a span, together with the operators on both sides of it.
class Expression : public Token {
public:
    bool isArgument = false;
    bool followsComma = false;
    int firstIndex = -1;  ///< Includes the prefix operators, and the comma before them.
    int lastIndex = -1;   ///< Includes the postfix operators.
    QuorvaneFilters::ArenaVector<PrefixOperator> prefixOperators;
    QuorvaneFilters::ArenaVector<PostfixOperator> postfixOperators;

protected:
    /// What blanks are that stand between the operand and the one before it, with no operator among them.
    enum class Blanks { Dropped, Intersection };

    using Token::Token;

    /// Takes the operators around the text from `position` to `end`, and sets the two indexes.
    void CollectOperators(const TokenContext& context, int end, Blanks blanks);

private:
    int CollectPrefixOperators(const TokenContext& context, int index, Blanks blanks);
    int CollectPostfixOperators(const TokenContext& context, int index);
};

/// A span of the text with the tokens in it: the whole formula, or what stands between commas.
class ExpressionConcatenation : public Expression {
public:
    ExpressionConcatenation(const TokenContext& context, int spanStart, int spanEnd);

    /// Reads the operands that stand between the children, until they cover the span. False, with the error position
    /// at the start of the gap, when one does not read.
    bool FillOperandGaps(const TokenContext& context);

    bool blank = false;
    int spanStart;
    int spanEnd;
    QuorvaneFilters::ArenaVector<Expression*> children;  ///< In the order of the text.

protected:
    ExpressionConcatenation(FormulaTokenType type, int position, int spanStart, int spanEnd)
        : Expression(type, position), spanStart(spanStart), spanEnd(spanEnd) {}
};

class ParenthesisPair : public ExpressionConcatenation {
public:
    ParenthesisPair(const TokenContext& context, int open, int close);

protected:
    ParenthesisPair(FormulaTokenType type, int position, int open, int close)
        : ExpressionConcatenation(type, position, open + 1, close - 1) {}
};

class FunctionExpression : public ParenthesisPair {
public:
    FunctionExpression(const TokenContext& context, int nameStart, int open, int close);

    std::u16string_view functionName;
};

/// A cell, a range or a direction word.
class CellReference : public Expression {
public:
    struct Fields {
        QuorvaneFilters::ExcelFormulas::SheetPrefix prefix = {};
        QuorvaneFilters::ExcelFormulas::WrittenAddress first = {};
        QuorvaneFilters::ExcelFormulas::WrittenAddress second = {};  ///< Has no parts for a single cell.
        QuorvaneFilters::ExcelFormulas::Direction direction = QuorvaneFilters::ExcelFormulas::Direction::None;
    };

    CellReference(const TokenContext& context, int start, int end, const Fields& fields);

    /// Takes `next` as the second corner where nothing but the range operator and blanks stand between them, and the
    /// two would read as one range without the blanks: A1 : B1 is A1:B1. False, with nothing changed, elsewhere.
    bool TakeSecondCorner(const CellReference& next);

    Fields fields;
};

class Constant : public Expression {
public:
    std::u16string_view text;

protected:
    Constant(FormulaTokenType type, const TokenContext& context, int start, int end, std::u16string_view text);
};

class NumericalConstant : public Constant {
public:
    /// A leading point gets a zero before it.
    NumericalConstant(const TokenContext& context, int start, int end);
};

class LogicalConstant : public Constant {
public:
    LogicalConstant(const TokenContext& context, int start, int end)
        : Constant(FormulaTokenType::LogicalConstant, context, start, end, context.Slice(start, end)) {}
};

class ErrorConstant : public Constant {
public:
    ErrorConstant(const TokenContext& context, int start, int end)
        : Constant(FormulaTokenType::ErrorConstant, context, start, end, context.Slice(start, end)) {}
};

class StringConstant : public Constant {
public:
    StringConstant(const TokenContext& context, int openingQuote, int closingQuote)
        : Constant(FormulaTokenType::StringConstant, context, openingQuote, closingQuote,
                   context.Unquote(context.Slice(openingQuote + 1, closingQuote - 1), u'"')) {}
};

class NameToken : public Constant {
public:
    NameToken(const TokenContext& context, int start, int end, std::u16string_view name, std::u16string_view prefix)
        : Constant(FormulaTokenType::NameToken, context, start, end, name), prefix(prefix) {}

    std::u16string_view prefix;  ///< The workbook or sheet before the name, as it is written with its '!' or ']'.
};

class ArrayConstant : public Constant {
public:
    using Row = QuorvaneFilters::ArenaVector<Constant*>;

    ArrayConstant(const TokenContext& context, int open, int close, QuorvaneFilters::ArenaVector<Row> rows)
        : Constant(FormulaTokenType::ArrayConstant, context, open, close, {}), rows(rows) {}

    QuorvaneFilters::ArenaVector<Row> rows;  ///< Neither they nor any of them is empty.
};
