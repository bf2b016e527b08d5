// What one cell of an import pays for its display text, and how the cost grows with hostile codes.
#include <benchmark/benchmark.h>

#include <vector>

#include "numformat/services.h"
#include "support/fake_system.h"

namespace QuorvaneFilters {
namespace {

void Cell(benchmark::State& state, std::u16string_view value, std::u16string_view code, std::u16string_view shown) {
    const Testing::FakeSystem classicLocale;
    for (const std::u16string_view other : {u"0", u"0.00", u"0%", u"#,##0", u"h:mm", u"d-mmm-yy", u"DD/MM/YYYY"})
        CategoryOfNumberFormat(other);
    if (FormatCellValue(value, code) != shown)
        state.SkipWithError("The text is wrong.");
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(FormatCellValue(value, code));
}
BENCHMARK_CAPTURE(Cell, integer, u"123456", u"", u"123456");
BENCHMARK_CAPTURE(Cell, decimal, u"1234.56", u"", u"1234.56");
BENCHMARK_CAPTURE(Cell, seventeen_digits, u"1234.5599999999999", u"", u"1234.56");
BENCHMARK_CAPTURE(Cell, unparsable_code, u"1234.56", u"General", u"1234.56");
BENCHMARK_CAPTURE(Cell, grouped, u"1234567.891", u"#,##0.00", u"1,234,567.89");
BENCHMARK_CAPTURE(Cell, tie, u"0.125", u"0.00", u"0.13");
BENCHMARK_CAPTURE(Cell, date, u"45000", u"yyyy-mm-dd", u"2023-03-15");
BENCHMARK_CAPTURE(Cell, names_and_time, u"45000.75", u"ddd d mmmm yyyy h:mm AM/PM", u"Wed 15 March 2023 6:00 PM");

// The blanks between the placeholders keep their places, and so does the blank of each '?'.
void LongCode(benchmark::State& state) {
    std::u16string code = u"0.";
    std::size_t blanks = 0;
    while (std::ssize(code) < state.range()) {
        code += u"#?,[x] ";
        blanks += 2;
    }
    const std::u16string shown = u"1.5" + std::u16string(blanks, u' ');
    for ([[maybe_unused]] const auto iteration : state) {
        ClearNumberFormatCache();
        if (FormatCellValue(u"1500", code) != shown)
            state.SkipWithError("The text is wrong.");
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(code));
}
BENCHMARK(LongCode)->Arg(1 << 12)->Arg(1 << 18);

// "#@" and "$!" have the same HashText, and so have all codes that are strung from equally many of them.
void CollidingCodes(benchmark::State& state) {
    std::vector<std::u16string> codes(std::size_t{1} << state.range(), u"0");
    for (std::size_t i = 0; i < codes.size(); ++i) {
        for (int bit = 0; bit < state.range(); ++bit)
            codes[i] += (i >> bit & 1) != 0 ? u"#@" : u"$!";
        CategoryOfNumberFormat(codes[i]);
    }
    std::size_t next = 0;
    for ([[maybe_unused]] const auto iteration : state)
        if (CategoryOfNumberFormat(codes[next++ % codes.size()]) != NumberFormatCategory::Number)
            state.SkipWithError("The category is wrong.");
    ClearNumberFormatCache();
}
BENCHMARK(CollidingCodes)->Arg(4)->Arg(11);

}  // namespace
}  // namespace QuorvaneFilters
