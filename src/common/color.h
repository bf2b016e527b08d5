#pragma once

#include <cstdint>

namespace QuorvaneFilters {

/// A Windows colour reference, 0x00BBGGRR, or one of the three values below.
using Color = std::uint32_t;

inline constexpr Color NoColor = 0x80000000;
inline constexpr Color SystemTextColor = 0x40000000;
inline constexpr Color SystemWindowColor = 0x50000000;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

/// From the order in which markup writes a colour, 0xRRGGBB. An alpha byte above those is dropped.
constexpr Color ColorFromRgb(std::uint32_t rgb) {
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

/// Black for the system's text colour, white for its window colour, and any other value as it is.
constexpr Color RealColor(Color color) {
    return color == SystemTextColor ? kBlack : color == SystemWindowColor ? kWhite : color;
}

/// The legacy palette of ECMA-376: 64 colours, then the system's text and window colours. NoColor for other indexes.
Color IndexedColor(std::int32_t index);

/// Each from 0 to 1.
struct Hsl {
    double hue;
    double saturation;
    double lightness;
};

Hsl RgbToHsl(Color color);

/// One channel, from 0 to 1, at the hue `t` between the darkest channel `p` and the lightest `q`.
double HueToRgb(double p, double q, double t);

/// The real colour, darkened by a tint down to -1 or lightened by one up to 1.
Color ApplyTint(Color color, double tint);

/// The real colours mixed, with that share (0 to 1) of the second.
Color BlendColors(Color a, Color b, double share);

}  // namespace QuorvaneFilters
