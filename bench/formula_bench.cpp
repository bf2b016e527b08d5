// What one cell pays for its formula, and how the cost grows with hostile ones.
#include <benchmark/benchmark.h>

#include <string>

#include "formula/services.h"
#include "support/host.h"
#include "support/repeated.h"

namespace QuorvaneFilters {
namespace {

using namespace ExcelFormulas;

// Runs the call once per timed round and compares its whole answer, so the comparison is part of
// the measured time. SkipWithError does not leave the function by itself; the return ends the loop
// at the first wrong answer.
template <typename Call>
void Measure(benchmark::State& state, std::u16string_view expected, Call call) {
    for ([[maybe_unused]] const auto iteration : state) {
        if (call() != expected)
            return state.SkipWithError("The answer is wrong.");
    }
}

void Import(benchmark::State& state) {
    Measure(state, u"SUM(R[0]C[-6]:R[0]C[-1])", [] {
        RootFormula formula;
        FormulaParser::Parse(u"SUM(K7:P7)", formula, ReferenceStyle::A1);
        ResolveExternalWorkbookNames(formula, {});
        // The cell {16, 6} is a zero-based column and row: K is column 10 and P column 15, hence
        // C[-6] and C[-1], and row 7 has index 6, hence R[0]. Without a result kind the answer is
        // empty and fails the comparison.
        return GuessFormulaResultKind(formula) ? formula.Text({16, 6}, ReferenceStyle::R1C1) : u"";
    });
}
BENCHMARK(Import);

void Convert(benchmark::State& state) {
    Measure(state, u"SUM($A$1:$F$1)*2", [] {
        char16_t* text = nullptr;
        ConvertFormula(u"SUM(R1C1:R1C6)*2", 7, 6, QV_R1C1_TO_A1, &text);
        return Testing::TakeString(text);
    });
}
BENCHMARK(Convert);

void Evaluate(benchmark::State& state) {
    std::u16string values;
    // The values lie back to back, each closed by a null that counts towards the size passed on;
    // the blank one is a lone null.
    for (const char16_t* value : {u"1", u"20", u"300.5", u"", u"n/a", u"-4"})
        values.append(value).push_back(u'\0');
    // The blank and the text add nothing: 1 + 20 + 300.5 - 4 is 317.5, and doubled 635.00.
    Measure(state, u"635.00", [&values] {
        char16_t* text = nullptr;
        GetFormulaResult(7, u"SUM(R1C1:R1C6)*2", u"#,##0.00", 6, 2, values.data(),
                         static_cast<std::uint32_t>(values.size()), &text);
        return Testing::TakeString(text);
    });
}
BENCHMARK(Evaluate);

/// Converts and evaluates a formula of about state.range() units. The rate should not depend on the length.
void Long(benchmark::State& state, const std::u16string& head, std::u16string_view piece, const std::u16string& tail,
          QvResult evaluation) {
    std::u16string formula = head;
    // Whole pieces are added, so the length may pass the argument: for 4096, "1+" fits 2048 times
    // and the tail makes 4097 units.
    while (std::ssize(formula) < state.range())
        formula += piece;
    formula += tail;
    for ([[maybe_unused]] const auto iteration : state) {
        char16_t* text = nullptr;
        ConvertFormula(formula.c_str(), 1, 1, QV_A1_TO_R1C1, &text);
        Testing::TakeString(text);
        if (GetFormulaResult(1, formula.c_str(), nullptr, 1, 1, nullptr, 0, &text) != evaluation)
            state.SkipWithError("The status is wrong.");
        Testing::TakeString(text);
    }
    // Counts formula units, so the rates of both lengths can be compared directly.
    state.SetItemsProcessed(state.iterations() * std::ssize(formula));
}

// The second length is 64 times the first, so a quadratic cost would cut the rate to about a 64th.
void Lengths(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1 << 12)->Arg(1 << 18);
}

// Nests as deep as the parser's own limit; nested_text uses it for the openings and the closings,
// which must match in number.
std::u16string Deep(std::u16string_view piece) {
    return Testing::Repeated(piece, FormulaParser::kMaxNesting);
}

BENCHMARK_CAPTURE(Long, sum, u"", u"1+", u"1", QV_OK)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, all_levels, u"", u"1<1&1+1*1^", u"1", QV_OK)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, concatenation, u"", u"\"text\"&", u"1", QV_OK)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, calls, u"", u"ABS(1)+", u"1", QV_OK)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, arguments, u"SUM(", u"1,(1),", u"1)", QV_OK)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, blank_arguments, u"SUM(", u"\r\n 1 , ( 1 ) ,", u" 1 )", QV_OK)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, array, u"SUM({", u"1,2;", u"1,2})", QV_OK)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, signs, u"", u"- ", u"1", QV_OK)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, percents, u"0", u"%", u"", QV_OK)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, digits, u"0.", u"1", u"", QV_OK)->Apply(Lengths);
// A doubled quote inside a string stands for one quote, so this whole formula is a single literal.
BENCHMARK_CAPTURE(Long, quotes, u"\"", u"\"\"", u"\"", QV_OK)->Apply(Lengths);
// The long text sits in the innermost IF, and each level on the way out appends a 1 to it.
BENCHMARK_CAPTURE(Long, nested_text, Deep(u"IF(TRUE,") + u'"', u"x", u'"' + Deep(u"&1)"), QV_OK)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, names, u"", u"a+", u"a", QV_NOT_SUPPORTED)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, divided_names, u"", u"a/", u"a", QV_NOT_SUPPORTED)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, sheets, u"", u"a:b!c ", u"a", QV_NOT_SUPPORTED)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, letters, u"", u"A", u"1", QV_NOT_SUPPORTED)->Apply(Lengths);
BENCHMARK_CAPTURE(Long, brackets, u"", u"[a]", u"", QV_SYNTAX_ERROR)->Apply(Lengths);

}  // namespace
}  // namespace QuorvaneFilters
