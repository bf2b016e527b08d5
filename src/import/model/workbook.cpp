/*
 * Turns the texts, fonts and number formats of a file into copies that the workbook owns and hands
 * out as views and pointers. Texts go to the arena, while interned strings, fonts and formats sit
 * in tree nodes, whose addresses stay the same as more are added. Run fonts need an order of
 * calls: SettleLater notes runs while the default font is provisional, the real default is set,
 * and SettleRunFonts then rewrites them.
 */
#include "import/model/workbook.h"

#include <cmath>

#include "common/text.h"
#include "common/unicode.h"
#include "numformat/builtin_formats.h"
#include "numformat/services.h"

namespace QuorvaneFilters::Import {
namespace {

constexpr std::u16string_view kStartUpFontName = u"Calibri";
constexpr int kStartUpFontSize = 11;

QVLogFont PlainFont(std::u16string_view face, int points) {
    QVLogFont font;
    font.height = static_cast<std::int16_t>(-kTwipsPerPoint * points);
    font.SetFace(face);
    return font;
}

}  // namespace

// The output never gets ahead of the input, so `out` may be the buffer that `text` lies in.
// "a\r\nb" becomes three units, with the host's line break in the middle.
std::size_t CopyDisplayText(std::u16string_view text, char16_t* out) {
    constexpr char16_t kLastReservedUnit = 0x0001;
    constexpr char16_t kHostLineBreak = 0x000B;
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\r') {
            // A carriage return would end the host's paragraph in the middle of the cell. With the line feed that
            // usually follows it, it is one line break.
            out[length++] = kHostLineBreak;
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (unit > kLastReservedUnit && !IsSurrogate(unit)) {
            out[length++] = unit == u'\n' ? kHostLineBreak : unit;
        } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            out[length++] = unit;
            out[length++] = text[++i];
        }
    }
    return length;
}

// The default font is interned here, which works because defaultLogFont is declared after the set
// of fonts and so is initialised after it.
Workbook::Workbook(void* deviceContext, MemoryCeiling& memory)
    : memory(memory),
      device(deviceContext),
      defaultLogFont(InternFont(PlainFont(kStartUpFontName, kStartUpFontSize))) {}

std::u16string_view Workbook::KeepDisplayText(std::u16string_view text) {
    char16_t* units = arena.MakeArray<char16_t>(text.size()).data();
    return {units, CopyDisplayText(text, units)};
}

std::u16string_view Workbook::KeepEscapedDisplayText(std::u16string_view text) {
    char16_t* units = arena.MakeArray<char16_t>(text.size()).data();
    // The escapes are decoded into the same buffer that is then filtered in place, so one array of
    // the raw length serves both steps.
    return {units, CopyDisplayText(DecodeXstringEscapes(text, units), units)};
}

const HashedString* Workbook::InternString(std::u16string_view text) {
    const std::size_t hash = std::hash<std::u16string_view>{}(text);
    const auto known = strings.find({hash, text});
    // The lookup uses the caller's own text, and the arena gets a copy only when the string is
    // new.
    return known != strings.end() ? &*known : &*strings.insert({hash, arena.Copy(text)}).first;
}

void Workbook::AddCustomNumberFormat(std::uint32_t id, std::u16string_view code) {
    if (!ownNumberFormats.contains(id))
        AddNumberFormat(ownNumberFormats, id, arena.Copy(code));
}

const NumberFormat* Workbook::FindNumberFormat(std::uint32_t id) {
    if (const auto own = ownNumberFormats.find(id); own != ownNumberFormats.end())
        return &own->second;
    if (const auto known = builtinNumberFormats.find(id); known != builtinNumberFormats.end())
        return &known->second;
    const auto* builtin = FindBuiltinNumberFormat(id);
    return builtin != nullptr ? AddNumberFormat(builtinNumberFormats, id, builtin->code) : nullptr;
}

const NumberFormat* Workbook::AddNumberFormat(CountedMap<std::uint32_t, NumberFormat>& formats, std::uint32_t id,
                                              std::u16string_view code) {
    // An empty code leaves hostCode null, so readers of a format must allow for that. The category
    // is taken from the file's code, not from the converted one.
    const NumberFormat format = {
        .code = code,
        .hostCode = code.empty() ? nullptr : InternString(ConvertNumberFormatCode(code)),
        .isDateTime = CategoryOfNumberFormat(code) == NumberFormatCategory::DateTime,
    };
    return &formats.emplace(id, format).first->second;
}

int Workbook::DefaultFontSize() const {
    // Halves round away from zero: a default font of 10.5 points counts as 11 here and in
    // MakeDefaultLogFont.
    return static_cast<int>(std::lround(defaultLogFont->Points()));
}

QVLogFont Workbook::MakeDefaultLogFont() const {
    return PlainFont(DefaultFontName(), DefaultFontSize());
}

// The run's address is kept, so the run must stay where it is until SettleRunFonts has been
// called.
void Workbook::SettleLater(RichTextRun& run, DefaultFontParts taken) {
    if (!runFontsSettled && run.font != nullptr && (taken.face || taken.size))
        unsettledRuns.push_back({&run, taken});
}

void Workbook::SettleRunFonts() {
    const QVLogFont plain = MakeDefaultLogFont();
    for (const auto& [run, taken] : unsettledRuns) {
        // Interned fonts are shared, so a copy is changed and interned, and only this run is
        // pointed at the result. A part that the run set itself stays as it was.
        QVLogFont font = *run->font;
        if (taken.face)
            font.faceName = plain.faceName;
        if (taken.size)
            font.height = plain.height;
        run->font = InternFont(font);
    }
    unsettledRuns.clear();
    unsettledRuns.shrink_to_fit();
    runFontsSettled = true;
}

}  // namespace QuorvaneFilters::Import
