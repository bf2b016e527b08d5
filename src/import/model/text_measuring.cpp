/*
 * Turns column widths given in digits, and levels of indent, into twips by measuring text in a
 * font, with fixed widths when the measuring yields 0.
 */
#include "import/model/text_measuring.h"

#include <cmath>

#include "import/model/limits.h"
#include "platform/system.h"

namespace QuorvaneFilters::Import {
namespace {

constexpr std::int32_t kUnmeasuredColumnWidth = 960;
constexpr std::int32_t kUnmeasuredIndentUnit = 150;

/// 0 when it cannot be measured.
std::int32_t Widest(void* device, std::u16string_view face, double points, std::span<const std::u16string_view> texts) {
    if (device == nullptr || face.empty())
        return 0;
    // Negative as in a log font, where the sign asks for character height rather than cell height:
    // 11 points give -220.
    const auto height = static_cast<std::int32_t>(-std::lround(points * kTwipsPerPoint));
    return Platform::CurrentSystem().WidestText(device, face, height, texts);
}

}  // namespace

std::int32_t MeasuringDeviceContext::MeasureColumnWidth(double characters, std::u16string_view face,
                                                        double points) const {
    static constexpr std::u16string_view kDigits[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
    const double digit = Widest(device, face, points, kDigits);
    if (digit == 0)
        return kUnmeasuredColumnWidth;
    // With digits 100 twips wide, 8 characters give (1 + 2048) / 256 * 100, cut to 800, and the
    // padding makes it 845.
    return ClampedLength<std::int32_t>(std::trunc((std::trunc(128 / digit) + characters * 256) / 256 * digit) +
                                       kColumnPadding);
}

std::int32_t MeasuringDeviceContext::IndentUnit(const QVLogFont* font) {
    static constexpr std::u16string_view kThreeBlanks[] = {u"   "};
    // 0 stands for not yet measured, so a call that fails or has no font leaves the next one free
    // to try again.
    if (indentUnit == 0 && font != nullptr)
        indentUnit = Widest(device, font->Face(), font->Points(), kThreeBlanks);
    return indentUnit != 0 ? indentUnit : kUnmeasuredIndentUnit;
}

}  // namespace QuorvaneFilters::Import
