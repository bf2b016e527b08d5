// The input is six bytes that pick the table and a band in it, then a formula, then optionally the texts of the cells,
// each after a line feed.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#include "common/ascii.h"
#include "qvsheet/qvsheet.h"
#include "support/fake_system.h"
#include "support/host.h"

using namespace QuorvaneFilters;

namespace {

constexpr std::size_t kHeaderSize = 6;

struct Input {
    std::uint32_t cell, columns, rows, bandFirst, bandLast;
    bool insert;
    std::u16string values = {};
};

void Require(bool condition) {
    if (!condition)
        std::abort();
}

/// Mostly a small number, sometimes one at the edge of 31 or 32 bits.
std::uint32_t NumberFrom(std::uint8_t byte) {
    constexpr std::uint32_t kEdges[] = {0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF};
    return byte >= 256 - std::size(kEdges) ? kEdges[255 - byte] : byte % 32;
}

/// Rows of five to eight digits can make lists of millions of cells: allowed, but too slow to fuzz.
bool MayListMillions(std::u16string_view formula) {
    for (auto next = formula.begin(); next != formula.end();) {
        const auto digits = std::find_if(next, formula.end(), IsAsciiDigit);
        next = std::find_if_not(digits, formula.end(), IsAsciiDigit);
        if (next - digits >= 5 && next - digits <= 8)
            return true;
    }
    return false;
}

std::optional<std::u16string> Evaluate(const std::u16string& formula, const Input& input) {
    char16_t* text = nullptr;
    const QvResult status =
        GetFormulaResult(input.cell, formula.c_str(), nullptr, input.columns, input.rows, input.values.data(),
                         static_cast<std::uint32_t>(input.values.size()), &text);
    Require((status == QV_OK) == (text != nullptr));
    return Testing::TakeString(text);
}

std::optional<std::u16string> Convert(const std::u16string& formula, const Input& input, std::uint16_t mode) {
    char16_t* text = nullptr;
    Require(ConvertFormula(formula.c_str(), input.cell, input.columns, mode, &text) == QV_OK || text == nullptr);
    return Testing::TakeString(text);
}

/// A formula that has a value has the same one after the way to A1 notation and back.
void CheckRoundTrip(const std::u16string& formula, const Input& input) {
    const std::optional<std::u16string> value = Evaluate(formula, input);
    const std::optional<std::u16string> a1 = Convert(formula, input, QV_R1C1_TO_A1);
    std::uint32_t position = 0;
    if (!value || !a1 || ValidateFormula(formula.c_str(), &position, QV_NOTATION_R1C1) != QV_OK)
        return;
    // Chance gives another value each time, and an argument of empty parentheses is printed as no argument.
    if (formula.find(u"RAND") != std::u16string::npos || formula.find(u"(()") != std::u16string::npos)
        return;
    if (const std::optional<std::u16string> back = Convert(*a1, input, QV_A1_TO_R1C1))
        Require(Evaluate(*back, input) == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderSize)
        return 0;
    Input input = {NumberFrom(data[0]), NumberFrom(data[1]), NumberFrom(data[2]),
                   NumberFrom(data[3]), NumberFrom(data[4]), data[5] % 2 != 0};
    std::u16string text(data + kHeaderSize, data + size);
    std::ranges::replace(text, u'\n', u'\0');
    const std::u16string formula = text.substr(0, text.find(u'\0'));
    input.values = text.substr(std::min(formula.size() + 1, text.size())) + std::u16string(16, u'\0');

    const Testing::FakeSystem system;
    for (const std::int32_t notation : {QV_NOTATION_A1, QV_NOTATION_R1C1}) {
        std::uint32_t position = 0;
        const QvResult status = ValidateFormula(formula.c_str(), &position, notation);
        Require(status == QV_OK ? position == 0 : position < formula.size());
    }
    Convert(formula, input, QV_A1_TO_R1C1);
    CheckRoundTrip(formula, input);

    char16_t* moved = nullptr;
    UpdateCellReferences(formula.c_str(), input.cell, input.columns, input.bandFirst, input.bandLast, input.insert,
                         &moved);
    Testing::TakeString(moved);
    if (!MayListMillions(formula)) {
        HGLOBAL list = nullptr;
        const QvResult status = GetFormulaInputCells(input.cell, formula.c_str(), input.columns, input.rows, &list);
        Require((status == QV_OK) == Testing::TakeBlock(list).has_value());
    }
    Require(system.liveAllocations == 0);
    return 0;
}
