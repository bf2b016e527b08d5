// The first pass of a parse: a scan for strings, arrays, parentheses and commas. What stands between them is left to
// the operand recognition, scope by scope, and the finished tokens to the tree builder.
#include "formula/formula_parser.h"

#include <optional>
#include <stdexcept>

#include "common/ascii.h"
#include "formula/function_table.h"
#include "formula/tokens/array_tokenizer.h"
#include "formula/tokens/token.h"
#include "formula/tree_builder.h"

namespace QuorvaneFilters::ExcelFormulas {
namespace {

// Indexes are ints, and a tokenizer may step a little past the end.
constexpr std::size_t kMaxTextLength = INT32_MAX / 2;

class Scanner {
public:
    explicit Scanner(const TokenContext& context) : context(context) {}

    /// The token that spans the whole text.
    ExpressionConcatenation* Scan();

private:
    /// The top level of the formula, or what is inside a '(' that is still open.
    struct Scope {
        Scope* outer = nullptr;
        std::size_t depth = 0;
        int open = -1;
        ArenaVector<Expression*> tokens = {};
    };

    int ScanString(int openingQuote);
    void ScanOutsideQuotes(int index);
    void ScanComma(int index);
    void CloseArray(int index);
    void OpenScope(int index);
    void CloseScope(int index);
    void AddArgument(int start, int end);
    void AddToken(Expression* token);
    int ReadFunctionName(int open) const;
    ParenthesisPair* ClassifyParenthesisScope(int open, int close) const;

    [[noreturn]] void FailAt(int index, const char* message) const {
        context.SetErrorPosition(index);
        throw std::invalid_argument(message);
    }

    const TokenContext& context;
    Scope topLevel;
    Scope* scope = &topLevel;
    std::optional<int> openBrace;
    /// The '(' or ',' before the current argument, as long as no token of the scan stands in that argument. One that
    /// holds such a token, a string or an array, gets no span of its own: its operands are read with the gaps of the
    /// scope.
    std::optional<int> argumentSeparator;
};

ExpressionConcatenation* Scanner::Scan() {
    const int length = static_cast<int>(context.text.size());
    bool inSingleQuotes = false;
    for (int index = 0; index < length; ++index) {
        const char16_t c = context.text[index];
        if (c == u'\'')
            inSingleQuotes = !inSingleQuotes;
        else if (inSingleQuotes)
            continue;
        else if (c == u'"' && !openBrace)
            index = ScanString(index);
        else
            ScanOutsideQuotes(index);
    }
    if (scope != &topLevel)
        FailAt(scope->open, "More left parentheses than closing parentheses found");

    // A string, a quote or a brace that was never closed is found here, as text that is no operand.
    auto* root = context.arena.Make<ExpressionConcatenation>(context, 0, length - 1);
    root->children = topLevel.tokens;
    if (!root->FillOperandGaps(context))
        throw std::invalid_argument("Not all characters of this expresion were assigned to an expression");
    return root;
}

/// Returns the index of the closing quote, or the last of the text when there is none.
int Scanner::ScanString(int openingQuote) {
    const int last = static_cast<int>(context.text.size()) - 1;
    for (int index = openingQuote + 1; index <= last; ++index) {
        if (context.text[index] != u'"')
            continue;
        if (index == last || context.text[index + 1] != u'"') {
            AddToken(context.arena.Make<::StringConstant>(context, openingQuote, index));
            return index;
        }
        ++index;
    }
    return last;
}

void Scanner::ScanOutsideQuotes(int index) {
    const char16_t c = context.text[index];
    if (c == u'{') {
        if (openBrace)
            FailAt(index, "No array in array allowed.");
        openBrace = index;
    } else if (c == u'}') {
        CloseArray(index);
    } else if (openBrace) {
        return;
    } else if (c == u'(') {
        OpenScope(index);
    } else if (c == u')') {
        CloseScope(index);
    } else if (c == u',') {
        ScanComma(index);
    }
}

void Scanner::ScanComma(int index) {
    if (scope == &topLevel) {
        FailAt(index,
               "Comma operators are only valid inside formula parenthesis pairs. But there was no opening "
               "parenthesis found.");
    }
    if (argumentSeparator)
        AddArgument(*argumentSeparator + 1, index - 1);
    argumentSeparator = index;
}

void Scanner::CloseArray(int index) {
    constexpr const char* kInvalidArray = "Array is not valid";
    if (!openBrace)
        FailAt(index, "Missing open brace");
    ArrayTokenizer array(context, *openBrace, index);
    if (!array.Run())
        throw std::invalid_argument(kInvalidArray);
    for (const ::ArrayConstant::Row& row : array.token->rows) {
        if (row.size() != array.token->rows[0].size())
            FailAt(row[row.size() - 1]->lastIndex, kInvalidArray);
    }
    AddToken(array.token);
    openBrace.reset();
}

void Scanner::OpenScope(int index) {
    if (scope->depth == FormulaParser::kMaxNesting)
        FailAt(index, "Too many open parentheses");
    scope = context.arena.Make<Scope>(Scope{.outer = scope, .depth = scope->depth + 1, .open = index});
    argumentSeparator = index;
}

void Scanner::CloseScope(int index) {
    if (scope == &topLevel)
        FailAt(index, "No left parenthesis found for closing parenthesis.");
    if (argumentSeparator && *argumentSeparator != scope->open)
        AddArgument(*argumentSeparator + 1, index - 1);
    ParenthesisPair* token = ClassifyParenthesisScope(scope->open, index);
    token->children = scope->tokens;
    if (!token->FillOperandGaps(context))
        throw std::invalid_argument("Not all characters of the parenthesis scope were assigned to a expression");
    // A call may have no arguments, but a group must hold an operand.
    if (token->Type() == FormulaTokenType::ParenthesisPair && token->children.Empty())
        FailAt(scope->open, "Empty parentheses are no operand");
    scope = scope->outer;
    AddToken(token);
}

void Scanner::AddArgument(int start, int end) {
    auto* argument = context.arena.Make<ExpressionConcatenation>(context, start, end);
    if (!argument->blank && !argument->FillOperandGaps(context))
        throw std::invalid_argument("Invalid argument.");
    argument->isArgument = true;
    AddToken(argument);
}

void Scanner::AddToken(Expression* token) {
    scope->tokens.Append(context.arena, token);
    argumentSeparator.reset();
}

/// Where the letters, digits, points and underscores before the parenthesis start.
int Scanner::ReadFunctionName(int open) const {
    const auto inName = [](char16_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'.' || c == u'_'; };
    int start = open;
    while (start > 0 && inName(context.text[start - 1]))
        --start;
    return start;
}

// What stands before a group is an operand of its own, and what is wrong with it is found there.
ParenthesisPair* Scanner::ClassifyParenthesisScope(int open, int close) const {
    const int nameStart = ReadFunctionName(open);
    if (StartsFunctionName(context.text[nameStart]))
        return context.arena.Make<FunctionExpression>(context, nameStart, open, close);
    return context.arena.Make<ParenthesisPair>(context, open, close);
}

}  // namespace

void FormulaParser::Parse(std::u16string_view text, RootFormula& target, ReferenceStyle notation,
                          std::uint32_t& errorPosition) {
    errorPosition = kNoErrorPosition;
    if (text.size() > kMaxTextLength)
        throw std::invalid_argument("The formula is too long");
    // The tokens share the tree's arena, because its nodes keep the texts that they have cut out.
    const TokenContext context = {target.arena.Copy(text), notation, target.arena, errorPosition};
    BuildParseTree(context, *Scanner(context).Scan(), target);
}

}  // namespace QuorvaneFilters::ExcelFormulas
