/*
 * Checks arenas and a counted vector against a memory ceiling: stored objects stay intact, memory
 * is charged as it is taken, a refusal arrives as a thrown status code, and freeing gives the
 * charge back.
 */
#include "common/arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace QuorvaneFilters {
namespace {

/// The code that the action throws, or -1.
template <typename Action>
int FailureOf(Action action) {
    // Only an int is caught. An exception of another type leaves the function and fails the test.
    try {
        action();
    } catch (int code) {
        return code;
    }
    return -1;
}

TEST(Arena, ObjectsStayIntactAndAlignedAsPagesAreAddedAndReused) {
    Arena arena;
    for (int round = 0; round < 2; ++round) {
        std::vector<std::u16string_view> texts;
        // The lengths run 0, 1, 4, 13 and on to 2391484. Each of the fifteen texts has its own
        // letter, so an overlap would show.
        for (std::size_t length = 0; length < 5'000'000; length = length * 3 + 1) {
            texts.push_back(arena.Copy(std::u16string(length, static_cast<char16_t>(u'a' + texts.size()))));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(arena.Make<double>(1.0)) % alignof(double), 0U);
        }
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].find_first_not_of(static_cast<char16_t>(u'a' + i)), std::u16string_view::npos) << i;
        arena.Reset();
    }
}

TEST(Arena, PagesCountAgainstTheCeilingUntilTheyAreFreed) {
    constexpr std::size_t kCeiling = 1 << 20;
    MemoryCeiling ceiling(kCeiling);
    {
        Arena arena(&ceiling);
        const char16_t* first = arena.Copy(u"first").data();
        EXPECT_EQ(FailureOf([&] {
                      for (;;)
                          arena.MakeArray<char>(1000);
                  }),
                  QV_FAILED);
        EXPECT_LT(ceiling.Left(), kCeiling / 2);
        EXPECT_EQ(std::u16string_view(first, 5), u"first");

        arena.Reset();
        // Whatever is still charged after Reset is the memory that the arena keeps for reuse.
        const std::size_t newestPage = kCeiling - ceiling.Left();
        EXPECT_GE(ceiling.Left(), kCeiling / 2);

        Arena other;
        // This memory is taken before the arena has a ceiling, so ChargeTo must add what is
        // already held, and a null ceiling must give it back.
        other.MakeArray<char>(1000);
        other.ChargeTo(&ceiling);
        EXPECT_LT(ceiling.Left(), kCeiling - newestPage);
        other.ChargeTo(nullptr);
        EXPECT_EQ(ceiling.Left(), kCeiling - newestPage);
    }
    EXPECT_EQ(ceiling.Left(), kCeiling);
}

TEST(CountedVector, GrowsUntilTheCeilingAndGivesBackWhatItFrees) {
    constexpr std::size_t kCeiling = 1000;
    MemoryCeiling ceiling(kCeiling);
    {
        CountedVector<std::uint64_t> items(ceiling);
        EXPECT_EQ(FailureOf([&] {
                      for (;;)
                          items.push_back(items.size());
                  }),
                  QV_FAILED);
        // The charge follows the capacity, not the size: at 8 bytes a slot, at most 125 slots fit
        // into 1000 bytes. The refused growth leaves the items as they were.
        EXPECT_EQ(ceiling.Left(), kCeiling - items.capacity() * sizeof(std::uint64_t));
        EXPECT_EQ(items.back(), items.size() - 1);
    }
    EXPECT_EQ(ceiling.Left(), kCeiling);
}

}  // namespace
}  // namespace QuorvaneFilters
