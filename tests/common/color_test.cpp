/*
 * Checks palette lookup, tinting and blending on colors that keep red in the low byte, so 0x0000FF
 * is red and 0xFF0000 blue.
 */
#include "common/color.h"

#include <gtest/gtest.h>

#include <tuple>

namespace QuorvaneFilters {
namespace {

TEST(Color, ThePaletteEndsWithTheSystemColors) {
    const std::pair<int, Color> cases[] = {{2, 0x0000FF},  {4, 0xFF0000},         {22, 0xC0C0C0},
                                           {63, 0x333333}, {64, SystemTextColor}, {65, SystemWindowColor},
                                           {66, NoColor},  {-1, NoColor}};
    for (const auto& [index, color] : cases)
        EXPECT_EQ(IndexedColor(index), color) << index;
}

TEST(Color, ATintChangesOnlyTheLightness) {
    // A negative tint scales the lightness down and a positive one moves it towards white: -0.25
    // turns 255 into 191, which is 0xBF, and 0.5 turns 0 into 128. A tint of 2 ends at white.
    const std::tuple<Color, double, Color> cases[] = {
        {SystemTextColor, 0.5, 0x808080},
        {SystemWindowColor, -0.25, 0xBFBFBF},
        {kBlack, 2, kWhite},
        {ColorFromRgb(0x4F81BD), 0.4, ColorFromRgb(0x95B3D7)},
        {ColorFromRgb(0x9BBB59), -0.5, ColorFromRgb(0x4F6228)},
        {ColorFromRgb(0xC0504D), 0.8, ColorFromRgb(0xF2DCDB)},
    };
    for (const auto& [color, tint, tinted] : cases)
        EXPECT_EQ(ApplyTint(color, tint), tinted) << std::hex << color << " by " << tint;
}

TEST(Color, BlendsTakeTheSystemColorsForBlackAndWhite) {
    // The last argument is the share of the second color: 0.25 of black leaves 191 of 255, or
    // 0xBF. A share above 1 gives the second color whole.
    EXPECT_EQ(BlendColors(SystemWindowColor, SystemTextColor, 0.25), 0xBFBFBFU);
    EXPECT_EQ(BlendColors(0x0000FF, 0xFF0000, 0.5), 0x800080U);
    EXPECT_EQ(BlendColors(kWhite, 0x123456, 1.5), 0x123456U);
}

}  // namespace
}  // namespace QuorvaneFilters
