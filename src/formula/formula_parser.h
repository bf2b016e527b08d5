#pragma once

#include <cstdint>
#include <string_view>

#include "formula/tree/parse_tree.h"

namespace QuorvaneFilters::ExcelFormulas {

class FormulaParser {
public:
    /// More open parentheses than this are a syntax error. It bounds every recursion over a formula.
    static constexpr std::size_t kMaxNesting = 256;

    /// Adds the operands and operators of `text`, which has no leading '=', to `target`. The tree keeps its own copy of
    /// the text. A syntax error throws std::invalid_argument and leaves the failing index, or kNoErrorPosition, in
    /// `errorPosition`; the target is then good for nothing.
    ///
    /// Operands that follow one another without an operator do parse: Formula::Validate finds them.
    static void Parse(std::u16string_view text, RootFormula& target, ReferenceStyle notation,
                      std::uint32_t& errorPosition);

    static void Parse(std::u16string_view text, RootFormula& target, ReferenceStyle notation) {
        std::uint32_t unreported = 0;
        Parse(text, target, notation, unreported);
    }
};

}  // namespace QuorvaneFilters::ExcelFormulas
