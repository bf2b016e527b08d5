// Whole imports, from a package's bytes to the host document. Each sheet comes in two lengths, so that a cost which
// grows faster than the cells shows in their rates.
#include <benchmark/benchmark.h>

#include <string>

#include "common/a1_reference.h"
#include "common/number_text.h"
#include "common/unicode.h"
#include "platform/global_block.h"
#include "support/workbook_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

/// The sheet has state.range() rows. One property of its last cell is checked.
void Measure(benchmark::State& state, const TestWorkbook& workbook, std::int64_t columns,
             std::u16string HostDocument::Cell::*property, const std::u16string& ofLastCell) {
    const Bytes package = Zip(workbook.MakeParts());
    FilterSettings settings{};
    settings.inputLength = static_cast<std::uint32_t>(package.size());
    Platform::GlobalBlock document;
    for ([[maybe_unused]] const auto round : state) {
        document.reset();
        HGLOBAL block = nullptr;
        if (QV_Import(nullptr, nullptr, package.data(), &block, &settings) != QV_OK)
            return state.SkipWithError("The import failed.");
        document.reset(block);
    }
    state.SetItemsProcessed(state.iterations() * state.range() * columns);
    const auto rows = HostDocument::Read(TakeBlock(document.release()).value()).rows;
    if (std::ssize(rows) != state.range() || std::ssize(rows.back()) != columns ||
        rows.back().back().*property != ofLastCell)
        state.SkipWithError("The document is wrong.");
}

template <typename MakeMarkup>
std::string ForEachNumber(std::int64_t count, MakeMarkup make) {
    std::string markup;
    for (std::int64_t number = 1; number <= count; ++number)
        markup += make(number, std::to_string(number));
    return markup;
}

constexpr int kLedgerColumns = 20;
constexpr int kCustomers = 5000;

/// What follows a cell's reference: six names, four counts, six amounts, two dates and two formulas in a row.
std::string LedgerCell(int column, std::int64_t row) {
    const auto value = [](std::int64_t number, const char* decimals = "") {
        return "<v>" + std::to_string(number) + decimals + "</v>";
    };
    const std::int64_t scattered = row * (column + 7) * 7919;
    if (column < 6)
        return " t='s'>" + value(scattered % kCustomers);
    if (column < 10)
        return ">" + value(scattered % 99991);
    if (column < 16)
        return " s='1'>" + value(scattered % 99991, ".25");
    if (column < 18)
        return " s='2'>" + value(40000 + scattered % 5000);
    if (column == 18)
        return " s='1'><f>SUM(K" + std::to_string(row) + ":P" + std::to_string(row) + ")</f>" + value(row, ".5");
    return (row == 1 ? "><f t='shared' ref='T1:T1048576' si='0'>G1*H1</f>" : "><f t='shared' si='0'/>") + value(row);
}

void Ledger(benchmark::State& state) {
    const std::string rows = ForEachNumber(state.range(), [](std::int64_t row, const std::string& number) {
        std::string markup = "<row r='" + number + "'>";
        for (int column = 0; column < kLedgerColumns; ++column)
            markup += "<c r='" + ToUtf8(ColumnLetters(column)) + number + "'" + LedgerCell(column, row) + "</c>";
        return markup + "</row>";
    });
    const std::string customers = ForEachNumber(
        kCustomers, [](auto, const std::string& number) { return "<si><t>Customer " + number + "</t></si>"; });
    Measure(state, {SheetData(rows), NumberFormatStyles({"#,##0.00", "yyyy-mm-dd"}), customers}, kLedgerColumns,
            &HostDocument::Cell::formula, u"R[0]C[-13]*R[0]C[-12]");
}

void SharedFormulasByPosition(benchmark::State& state) {
    const std::string rows = ForEachNumber(state.range(), [](auto, const std::string& n) {
        return RowOf("<c><f t='shared' ref='A" + n + ":B" + n + "'>" + n + "</f></c><c><f t='shared'/></c>");
    });
    Measure(state, {SheetData(rows)}, 2, &HostDocument::Cell::formula, IntToWString(state.range()));
}

void Hyperlinks(benchmark::State& state) {
    TestWorkbook workbook = {.hyperlinks = {""}};
    const std::string links = ForEachNumber(state.range(), [&](auto, const std::string& number) {
        workbook.hyperlinks.push_back(number);
        return "<hyperlink ref='A" + number + "' r:id='r" + number + "'/>";
    });
    workbook.sheet =
        SheetData(Repeated(RowOf("<c><v>1</v></c>"), state.range())) + "<hyperlinks>" + links + "</hyperlinks>";
    Measure(state, workbook, 1, &HostDocument::Cell::hyperlink, IntToWString(state.range()));
}

BENCHMARK(Ledger)->Arg(12'500)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SharedFormulasByPosition)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Hyperlinks)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace QuorvaneFilters::Testing
