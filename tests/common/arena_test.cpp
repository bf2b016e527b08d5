#include "common/arena.h"

#include <gtest/gtest.h>

#include <string>

namespace QuorvaneFilters {
namespace {

TEST(Arena, ObjectsStayIntactAndAlignedAsPagesAreAddedAndReused) {
    Arena arena;
    for (int round = 0; round < 2; ++round) {
        std::vector<std::u16string_view> texts;
        for (std::size_t length = 0; length < 5'000'000; length = length * 3 + 1) {
            texts.push_back(arena.Copy(std::u16string(length, static_cast<char16_t>(u'a' + texts.size()))));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(arena.Make<double>(1.0)) % alignof(double), 0U);
        }
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].find_first_not_of(static_cast<char16_t>(u'a' + i)), std::u16string_view::npos) << i;
        arena.Reset();
    }
}

}  // namespace
}  // namespace QuorvaneFilters
