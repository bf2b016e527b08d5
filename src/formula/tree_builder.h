#pragma once

#include "formula/tokens/token.h"
#include "formula/tree/parse_tree.h"

namespace QuorvaneFilters::ExcelFormulas {

/// The last pass of a parse: turns the children of `root` into children of `target`, made in the context's arena, and
/// tells binary operators from unary ones. Throws std::invalid_argument for an operator that cannot be unary.
void BuildParseTree(const TokenContext& context, const ExpressionConcatenation& root, Formula& target);

}  // namespace QuorvaneFilters::ExcelFormulas
