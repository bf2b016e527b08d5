// Fails each allocation of each export in turn. This is a program of its own because it replaces operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <set>

#include "numformat/format_cache.h"
#include "support/fake_system.h"
#include "support/workbook_builder.h"

namespace {

// One countdown shared by operator new and the fake system's allocations, so that a single index
// reaches both kinds in the order in which they happen.
struct Heap {
    long live = 0;
    long untilFailure = -1;  ///< Negative: never.
    bool staysFull = false;
    bool hasFailed = false;

    // With untilFailure at 2, two allocations succeed and the third fails. The count then drops to
    // -1 and later ones succeed, unless staysFull holds it at 0, where each further one fails as
    // well.
    bool NextFails() {
        const bool fails = untilFailure == 0;
        if (untilFailure > 0 || (fails && !staysFull))
            --untilFailure;
        hasFailed = hasFailed || fails;
        return fails;
    }
} heap;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // malloc may answer a size of 0 with null, which would look like a failure, so at least one
    // byte is requested.
    void* memory = heap.NextFails() ? nullptr : std::malloc(std::max<std::size_t>(size, 1));
    heap.live += memory != nullptr ? 1 : 0;
    return memory;
}

// Goes through the form above, so each allocation is counted once and can fail in one place.
void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    return memory != nullptr ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    // Deleting null is allowed and must not disturb the balance.
    heap.live -= memory != nullptr ? 1 : 0;
    std::free(memory);
}

// The sanitizers bring their own versions of these, which would not come by the ones above.
void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete[](void* memory) noexcept {
    operator delete(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

namespace QuorvaneFilters::Testing {
namespace {

/// What a call answers and hands out.
struct Outcome {
    QvResult code = QV_OK;
    HGLOBAL block = nullptr;
    char16_t* text = nullptr;
};

using Call = std::function<void(Outcome&)>;
using Answer = std::tuple<QvResult, std::optional<Bytes>, std::optional<std::u16string>>;

class OutOfMemory : public testing::Test {
protected:
    OutOfMemory() {
        system.allocationFails = [] { return heap.NextFails(); };
    }

    /// Every allocation fails once on its own, and once together with all that follow.
    void FailEachAllocation(const Call& call, const std::set<QvResult>& failures) const {
        // The undisturbed answer is the yardstick for each later run. Running it first also puts
        // whatever the call allocates once and keeps into the baseline below.
        const Answer right = Run(call, -1);
        for (const bool staysFull : {false, true}) {
            heap.staysFull = staysFull;
            // The index rises until a run ends without reaching its failing allocation. HasFailure
            // stops the loop at the first broken expectation.
            for (long index = 0; !HasFailure(); ++index) {
                // Empties the cache, so that each round starts alike and cached formats are not
                // mistaken for a leak.
                ResetNumberFormats();
                const long live = heap.live;
                const bool hasFailed = ExpectDocumentedFailure(call, index, failures, right);
                // After the failure the same call must succeed in full, which shows that it left
                // no half-made state behind.
                EXPECT_EQ(Run(call, -1), right) << "after allocation " << index;
                ResetNumberFormats();
                EXPECT_EQ(heap.live, live) << "allocation " << index;
                EXPECT_EQ(system.liveAllocations + system.liveLocks, 0) << "allocation " << index;
                if (!hasFailed)
                    break;
            }
        }
    }

    FakeSystem system;

private:
    /// False when the call needs fewer allocations.
    static bool ExpectDocumentedFailure(const Call& call, long index, const std::set<QvResult>& failures,
                                        const Answer& right) {
        const Answer answer = Run(call, index);
        const auto& [code, block, text] = answer;
        // A sort, for one, can do without the memory that it asks for.
        EXPECT_TRUE(answer == right || (heap.hasFailed && failures.contains(code) && !block && !text))
            << "allocation " << index << " gives " << code;
        return heap.hasFailed;
    }

    static Answer Run(const Call& call, long failingIndex) {
        // The countdown is armed just before the call and disarmed right after it, so that taking
        // over the block and the text cannot fail. Both are turned into values that can be
        // compared between runs.
        Outcome outcome;
        heap.hasFailed = false;
        heap.untilFailure = failingIndex;
        call(outcome);
        heap.untilFailure = -1;
        return {outcome.code, TakeBlock(outcome.block), TakeString(outcome.text)};
    }
};

TEST_F(OutOfMemory, ImportAndSheetNames) {
    FakeFile file = {Zip(EverythingWorkbook().MakeParts())};
    FakeDevice device = [](auto...) { return 105; };
    FailEachAllocation(
        [&](Outcome& out) {
            FilterSettings settings{};
            settings.deviceContext = &device;
            const FilterSettings before = settings;
            // An import leaves the file at its end, so each run has to start again from the
            // beginning.
            file.position = 0;
            out.code = QV_Import(nullptr, &file, nullptr, &out.block, &settings);
            // The settings must differ from before exactly when the import succeeds.
            EXPECT_EQ(std::memcmp(&settings, &before, sizeof settings) != 0, out.code == QV_OK);
        },
        {QV_OUT_OF_MEMORY});
    file.position = 0;
    // This call has no result code, so the code keeps its initial QV_OK. What marks the failure is
    // the missing block.
    FailEachAllocation([&](Outcome& out) { out.block = GetDocumentPartNames(nullptr, &file, nullptr, 0); }, {QV_OK});
}

TEST_F(OutOfMemory, FormulasAndNumberFormats) {
    constexpr const char16_t* kFormula =
        u"IF(SUM(R1C1:R2C1,{1,2})>1,ROUND(-R1C2%,2),ADDRESS(1,2)&\" is a text of some length\")";
    // Written in two pieces because \0 followed by 3 would be read as one octal escape. The length
    // is given since the text contains nulls: 6 characters in the first piece and 4 in the second.
    constexpr std::u16string_view kValues(
        u"1\0two\0"
        u"3.5\0",
        10);
    std::uint32_t position = 0;
    const std::pair<Call, std::set<QvResult>> cases[] = {
        {[&](Outcome& out) { out.code = GetFormulaInputCells(9, kFormula, 3, 3, &out.block); }, {9, 11}},
        {[&](Outcome& out) {
             out.code =
                 GetFormulaResult(9, kFormula, u"#,##0.00 \"units\"", 3, 3, kValues.data(), kValues.size(), &out.text);
         },
         {9, 11, 19}},
        {[&](Outcome& out) {
             out.code =
                 GetFormulaResult(9, nullptr, u"dddd d/mmmm/yyyy", 3, 3, kValues.data(), kValues.size(), &out.text);
         },
         {9}},
        {[&](Outcome& out) { out.code = ConvertFormula(kFormula, 9, 3, QV_R1C1_TO_A1, &out.text); }, {9, 11}},
        {[&](Outcome& out) { out.code = UpdateCellReferences(kFormula, 9, 3, 1, 3, 1, &out.text); }, {9, 11}},
        {[&](Outcome& out) { out.code = ValidateFormula(kFormula, &position, QV_NOTATION_R1C1); }, {9, 11}},
        {[&](Outcome& out) { out.code = ValidateNumberFormat(u"[Red]d/m/yy \"a long literal\"", &position); }, {3}},
        {[&](Outcome& out) { out.block = GetSupportedFormulaFunctions(); }, {QV_OK}},
        {[&](Outcome& out) { out.block = GetSupportedNumberFormats(); }, {QV_OK}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        FailEachAllocation(cases[i].first, cases[i].second);
    }
}

TEST_F(OutOfMemory, ExportAndInfoAllocateNothing) {
    HGLOBAL block = MakeBlock(BytesOf("document"));
    HGLOBAL out = nullptr;
    std::uint32_t size = 0;
    FilterInfo info{};
    info.size = sizeof info;
    // Keeps the live count and makes the very first allocation fail, so a single request would set
    // hasFailed.
    heap = {.live = heap.live, .untilFailure = 0};
    const QvResult code = QV_Export(block, nullptr, &out, nullptr, &size);
    GetFilterInfo(&info);
    // Disarmed before the expectations, which may allocate memory themselves.
    heap.untilFailure = -1;
    EXPECT_EQ(code, QV_NO_EXPORT);
    EXPECT_FALSE(heap.hasFailed);
    TakeBlock(block);
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
