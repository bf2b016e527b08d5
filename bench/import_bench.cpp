// Whole imports, from a package's bytes to the host document. Each sheet comes in two lengths, so that a cost which
// grows faster than the cells shows in their rates.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "common/a1_reference.h"
#include "common/number_text.h"
#include "common/unicode.h"
#include "platform/global_block.h"
#include "support/workbook_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

/// Imports the package in each round, and reads the last document; empty when an import failed, and the state says so.
std::optional<HostDocument::Document> ImportEachRound(benchmark::State& state, const Bytes& package) {
    FilterSettings settings{};
    settings.inputLength = static_cast<std::uint32_t>(package.size());
    Platform::GlobalBlock document;
    for ([[maybe_unused]] const auto round : state) {
        document.reset();
        HGLOBAL block = nullptr;
        if (QV_Import(nullptr, nullptr, package.data(), &block, &settings) != QV_OK) {
            state.SkipWithError("The import failed.");
            return std::nullopt;
        }
        document.reset(block);
    }
    return HostDocument::Read(TakeBlock(document.release()).value());
}

/// The sheet has state.range() rows. One property of its last cell is checked.
void Measure(benchmark::State& state, const TestWorkbook& workbook, std::int64_t columns,
             std::u16string HostDocument::Cell::*property, const std::u16string& ofLastCell) {
    const auto document = ImportEachRound(state, Zip(workbook.MakeParts()));
    if (!document)
        return;
    state.SetItemsProcessed(state.iterations() * state.range() * columns);
    const auto& rows = document->rows;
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

/// That many mappings of one page each while it lives. Neighbouring pages differ in their protection, so that the
/// system cannot merge them.
class Mappings {
public:
    explicit Mappings(std::size_t count) : size(count * static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
        if (count == 0)
            return;
        memory = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {  // NOLINT(performance-no-int-to-ptr)
            memory = nullptr;
            return;
        }
        const std::size_t page = size / count;
        for (std::size_t at = page; at < size; at += 2 * page)
            mprotect(static_cast<char*>(memory) + at, page, PROT_NONE);
    }
    ~Mappings() {
        if (memory != nullptr)
            munmap(memory, size);
    }
    Mappings(const Mappings&) = delete;
    Mappings& operator=(const Mappings&) = delete;

    bool Made() const { return size == 0 || memory != nullptr; }

private:
    std::size_t size;
    void* memory = nullptr;
};

/// A host that has mapped state.range() more regions than the benchmark itself, as a word processor maps thousands:
/// the cost of a small import must not grow with them.
void SmallSheetAmongMappings(benchmark::State& state) {
    const Mappings mappings(static_cast<std::size_t>(state.range()));
    if (!mappings.Made())
        return state.SkipWithError("The mappings could not be made.");
    const auto document = ImportEachRound(
        state, Zip(TestWorkbook{SheetData(RowOf(TextCell("A1", "a") + TextCell("B1", "b")))}.MakeParts()));
    if (document && (document->rows.size() != 1 || document->rows[0].size() != 2 || document->rows[0][1].text != u"b"))
        state.SkipWithError("The document is wrong.");
}

BENCHMARK(Ledger)->Arg(12'500)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SharedFormulasByPosition)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Hyperlinks)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SmallSheetAmongMappings)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace QuorvaneFilters::Testing
