/*
 * Looks up palette colours and changes colours by tint or mixture. A tint converts to hue,
 * saturation and lightness, alters the lightness alone and converts back, whereas a blend works on
 * red, green and blue directly. Both resolve the system colours first, because the split into
 * channels reads only the low 24 bits and would take the window colour for black. Channels stay
 * fractional until they are packed.
 */
#include "common/color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace QuorvaneFilters {
namespace {

/// As 0xRRGGBB.
constexpr std::array<std::uint32_t, 64> IndexedColorPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  //
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  //
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,  //
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,  //
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,  //
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,  //
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,  //
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,  //
};

constexpr double kFullChannel = 255;

/// Red, green and blue, from 0 to 255.
using Channels = std::array<double, 3>;

Channels ChannelsOf(Color color) {
    const auto channel = [color](int shift) { return static_cast<double>(color >> shift & 0xFF); };
    return {channel(0), channel(8), channel(16)};
}

Color ColorOf(const Channels& channels) {
    // Rounds to the nearest, so 127.5 becomes 128; cutting off would darken colours on their way
    // through HSL.
    const auto byte = [&](int i) { return static_cast<Color>(std::lround(channels[i])) & 0xFF; };
    return byte(0) | byte(1) << 8 | byte(2) << 16;
}

Color HslToRgb(const Hsl& hsl) {
    const auto [h, s, l] = hsl;
    if (s == 0)
        return ColorOf({l * kFullChannel, l * kFullChannel, l * kFullChannel});
    // Pure red, with l = 0.5 and s = 1, gets q = 1 and p = 0.
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return ColorOf({HueToRgb(p, q, h + 1.0 / 3) * kFullChannel, HueToRgb(p, q, h) * kFullChannel,
                    HueToRgb(p, q, h - 1.0 / 3) * kFullChannel});
}

}  // namespace

Color IndexedColor(std::int32_t index) {
    constexpr std::int32_t kSystemTextIndex = IndexedColorPalette.size();
    if (index >= 0 && index < kSystemTextIndex)
        return ColorFromRgb(IndexedColorPalette[index]);
    return index == kSystemTextIndex ? SystemTextColor : index == kSystemTextIndex + 1 ? SystemWindowColor : NoColor;
}

Hsl RgbToHsl(Color color) {
    const Channels channels = ChannelsOf(color);
    const double r = channels[0] / kFullChannel;
    const double g = channels[1] / kFullChannel;
    const double b = channels[2] / kFullChannel;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double lightness = (max + min) / 2;
    // A grey has no hue, and d would be 0 in the divisions below.
    if (max == min)
        return {0, 0, lightness};
    const double d = max - min;
    const double saturation = lightness > 0.5 ? d / (2 - max - min) : d / (max + min);
    // The strongest channel sets the base: 0 for red, 2 for green, 4 for blue. Red with more blue
    // than green would turn negative, hence the 6: (255, 0, 51) gives -0.2 + 6 = 5.8.
    const double sixths = max == r ? (g - b) / d + (g < b ? 6 : 0) : max == g ? (b - r) / d + 2 : (r - g) / d + 4;
    return {sixths / 6, saturation, lightness};
}

// The hue shifted by a third can leave the range 0 to 1, and one turn brings it back. The channel
// climbs from p to q in the first sixth, stays there until one half, and is down at p again from
// two thirds on.
double HueToRgb(double p, double q, double t) {
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 1.0 / 2)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

Color ApplyTint(Color color, double tint) {
    tint = std::clamp(tint, -1.0, 1.0);
    Hsl hsl = RgbToHsl(RealColor(color));
    // From a lightness of 0.8, a tint of -0.25 leads to 0.6 and one of 0.25 to 0.85.
    hsl.lightness = tint < 0 ? hsl.lightness * (1 + tint) : hsl.lightness * (1 - tint) + tint;
    return HslToRgb(hsl);
}

Color BlendColors(Color a, Color b, double share) {
    share = std::clamp(share, 0.0, 1.0);
    Channels mixed = ChannelsOf(RealColor(a));
    const Channels second = ChannelsOf(RealColor(b));
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = mixed[i] * (1 - share) + second[i] * share;
    return ColorOf(mixed);
}

}  // namespace QuorvaneFilters
