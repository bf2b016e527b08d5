/*
 * Turns the token tree into the parse tree that calculation and printing work on. Tokens carry the
 * operators written before them, so the builder splits these into binary Operator nodes and unary
 * signs on the operand. Groups, calls and their arguments are built recursively, with nodes placed
 * in the context's arena. Once the whole tree stands, a second pass removes the groups that add
 * nothing.
 */
#include "formula/tree_builder.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "formula/tree/cell_reference.h"
#include "formula/tree/constants.h"

namespace QuorvaneFilters::ExcelFormulas {
namespace {

// The tokens stand in the global namespace; where a node has the same name, the token is written with "::".
using Tokens = std::span<Expression* const>;

// Keeps only references to the context and its arena, so both must outlive the builder.
// BuildParseTreeNode makes one node and sends the children of a group back to BuildFormulaChildren
// and those of a call to BuildArguments.
class TreeBuilder {
public:
    explicit TreeBuilder(const TokenContext& context) : context(context), arena(context.arena) {}

    void BuildFormulaChildren(Tokens tokens, Formula& target);

private:
    void BuildParseTreeNode(const Expression& token, std::span<const PrefixOperator> prefixes, Formula& target);
    void BuildArguments(Tokens tokens, Formula& call);
    Formula* MakeNode(const Expression& token);
    Formula* MakeReference(const ::CellReference& token);
    Constant* MakeLiteral(const ::Constant& token, int textPosition);
    Formula* MakeArray(const ::ArrayConstant& token);
    int TextPosition(const Expression& token) const;
    void AttachUnaryOperators(std::span<const PrefixOperator> prefixes, const Expression& token, Formula& node);

    const TokenContext& context;
    Arena& arena;
};

// Commas between arguments never come here, so one that does is the union operator.
void TreeBuilder::BuildFormulaChildren(Tokens tokens, Formula& target) {
    for (const Expression* token : tokens) {
        std::span<const PrefixOperator> prefixes = token->prefixOperators;
        const bool isFirst = token == tokens.front();
        // After a comma the union is the binary operator, so all prefixes stay signs of the
        // operand. The same holds for the first token, which has nothing to its left to combine
        // with.
        if (!isFirst && token->followsComma) {
            target.AddChild(arena, arena.Make<Operator>(OperatorOf(OperatorId::Union), token->firstIndex));
        } else if (!isFirst && !prefixes.empty()) {
            // The first prefix joins this token to the one before it, and the rest are signs: in
            // 1--2 the second token carries two minuses, of which one becomes the Operator and the
            // other negates the 2. The operator's text must be known to FindOperator, whose result
            // is dereferenced.
            target.AddChild(arena, arena.Make<Operator>(*FindOperator(prefixes.front().text), token->firstIndex));
            prefixes = prefixes.subspan(1);
        }
        BuildParseTreeNode(*token, prefixes, target);
    }
}

void TreeBuilder::BuildParseTreeNode(const Expression& token, std::span<const PrefixOperator> prefixes,
                                     Formula& target) {
    Formula* node = MakeNode(token);
    target.AddChild(arena, node);
    AttachUnaryOperators(prefixes, token, *node);
    if (node->kind == ParseTreeNodeKind::Function)
        BuildArguments(static_cast<const FunctionExpression&>(token).children, *node);
    else if (node->kind == ParseTreeNodeKind::Group)
        BuildFormulaChildren(static_cast<const ExpressionConcatenation&>(token).children, *node);
}

// An argument is either one token that spans it, or a run of tokens up to the next comma.
void TreeBuilder::BuildArguments(Tokens tokens, Formula& call) {
    const auto startsArgument = [](const Expression* token) { return token->isArgument || token->followsComma; };
    for (auto start = tokens.begin(); start != tokens.end();) {
        // The search starts one past `start`, so every round consumes at least one token. It also
        // ends a run before any token that follows a comma, which is why no union arises between
        // the tokens of a run.
        const auto end = std::find_if(start + 1, tokens.end(), startsArgument);
        if (end == start + 1) {
            // A lone token becomes the argument itself, with all its prefixes as signs. A longer
            // run, such as 1 and +2, gets a group of its own, because a call holds exactly one
            // child for each argument.
            BuildParseTreeNode(**start, (*start)->prefixOperators, call);
        } else {
            auto* argument = arena.Make<Formula>(TextPosition(**start));
            call.AddChild(arena, argument);
            BuildFormulaChildren({start, end}, *argument);
        }
        start = end;
    }
}

Formula* TreeBuilder::MakeNode(const Expression& token) {
    switch (token.Type()) {
        case FormulaTokenType::ExpressionConcatenation:
        case FormulaTokenType::ParenthesisPair:
            return arena.Make<Formula>(TextPosition(token));
        case FormulaTokenType::FunctionExpression:
            return arena.Make<Function>(static_cast<const FunctionExpression&>(token).functionName, TextPosition(token),
                                        token.lastIndex);
        case FormulaTokenType::CellReference:
            return MakeReference(static_cast<const ::CellReference&>(token));
        case FormulaTokenType::NameToken: {
            const auto& name = static_cast<const NameToken&>(token);
            return arena.Make<Name>(name.text, name.prefix, TextPosition(token));
        }
        case FormulaTokenType::ArrayConstant:
            return MakeArray(static_cast<const ::ArrayConstant&>(token));
        // Whatever is left is cast to a literal token, so a new token type that is not a literal
        // needs its own case above.
        default:
            return MakeLiteral(static_cast<const ::Constant&>(token), TextPosition(token));
    }
}

Formula* TreeBuilder::MakeReference(const ::CellReference& token) {
    const auto& [prefix, first, second, direction] = token.fields;
    const int textPosition = TextPosition(token);
    // A direction word has no addresses to parse, so it is handled before the notation matters.
    if (direction != Direction::None)
        return arena.Make<RangeCellRef>(direction, textPosition);
    const auto parse = context.notation == ReferenceStyle::A1 ? ParseA1Address : ParseR1C1Address;
    if (!second.HasParts())
        return arena.Make<SingleCellRef>(prefix, parse(first), textPosition);
    auto* range = arena.Make<RangeCellRef>(prefix, parse(first), parse(second), textPosition);
    // The corners may be written in any order: B2:A1 is stored as A1 and B2.
    NormaliseRangeCorners(*range);
    return range;
}

Constant* TreeBuilder::MakeLiteral(const ::Constant& token, int textPosition) {
    switch (token.Type()) {
        case FormulaTokenType::NumericalConstant:
            return arena.Make<NumericalConstant>(token.text, textPosition);
        case FormulaTokenType::LogicalConstant:
            return arena.Make<LogicalConstant>(token.text, textPosition);
        case FormulaTokenType::ErrorConstant:
            return arena.Make<ErrorConstant>(token.text, textPosition);
        default:
            return arena.Make<StringConstant>(token.text, textPosition);
    }
}

Formula* TreeBuilder::MakeArray(const ::ArrayConstant& token) {
    const int textPosition = TextPosition(token);
    // The first row sets the column count, so there must be a row, and the others are expected to
    // be as long. The elements are stored flat: {1,2;3,4} becomes 1, 2, 3, 4 with a column count
    // of 2.
    auto* array = arena.Make<ArrayConstant>(token.rows[0].size(), textPosition);
    for (const ::ArrayConstant::Row& row : token.rows) {
        for (const ::Constant* element : row) {
            // Elements take the text position of the whole array, not their own.
            Constant* literal = MakeLiteral(*element, textPosition);
            AttachUnaryOperators(element->prefixOperators, *element, *literal);
            array->elements.Append(arena, literal);
        }
    }
    return array;
}

// A token's first index takes in the blanks before its operators; an operand starts after them.
int TreeBuilder::TextPosition(const Expression& token) const {
    int index = token.firstIndex;
    while (index < token.position && TokenContext::IsBlank(context.text[index]))
        ++index;
    return index;
}

void TreeBuilder::AttachUnaryOperators(std::span<const PrefixOperator> prefixes, const Expression& token,
                                       Formula& node) {
    // The node keeps its signs as one contiguous view, but they arrive as separate entries, so
    // they are copied into the arena, where they live as long as the node.
    const std::span signs = arena.MakeArray<char16_t>(prefixes.size());
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        if (prefixes[i].text != u"+" && prefixes[i].text != u"-") {
            context.SetErrorPosition(prefixes[i].position);
            throw std::invalid_argument("Invalid prefix operator");
        }
        signs[i] = prefixes[i].text.front();
    }
    node.prefixOperators = {signs.data(), signs.size()};
    if (!token.postfixOperators.Empty())
        node.postfixOperators = context.Slice(token.postfixOperators[0].position, token.lastIndex);
}

/// Puts in the place of each group that adds nothing to its only child that child: ((A1)) is A1, but -(A1) stays.
void SimplifyParseTree(Formula& formula) {
    // The child is taken by reference to its pointer, so the assignment below replaces it in the
    // parent. Simplifying the inner group first collapses nested ones from the inside out, and the
    // child that moves up needs no further pass. An omitted argument has no children and therefore
    // stays a group.
    for (ParseTreeNode*& child : formula.children) {
        if (!child->HoldsOperands())
            continue;
        auto& inner = static_cast<Formula&>(*child);
        SimplifyParseTree(inner);
        if (inner.kind == ParseTreeNodeKind::Group && inner.children.size() == 1 && !inner.HasUnaryOperators())
            child = inner.children[0];
    }
}

}  // namespace

// Simplifying has to wait until the signs are attached, since they decide which groups may go.
// `target` itself is never replaced, only nodes below it. If building throws, it keeps the
// children added up to that point.
void BuildParseTree(const TokenContext& context, const ExpressionConcatenation& root, Formula& target) {
    TreeBuilder(context).BuildFormulaChildren(root.children, target);
    SimplifyParseTree(target);
}

}  // namespace QuorvaneFilters::ExcelFormulas
