#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/arena.h"
#include "common/byte_order.h"
#include "common/color.h"
#include "common/memory_ceiling.h"
#include "common/serial_date.h"
#include "import/model/cell_format.h"
#include "import/model/limits.h"
#include "import/model/text_measuring.h"

namespace QuorvaneFilters::Import {

struct RichTextRun {
    std::u16string_view text;         ///< As the host takes it (Workbook::KeepEscapedDisplayText), and not empty.
    const QVLogFont* font = nullptr;  ///< Null: the cell's font.
};

/// The parts of a run's font that come from the workbook's default font, because its properties do not set them.
struct DefaultFontParts {
    bool face = true;
    bool size = true;
};

/// A shared or an inline string.
struct StringItem {
    std::span<const RichTextRun> runs;
    std::size_t length = 0;  ///< Of all the runs.
};

struct SheetEntry {
    std::u16string_view partName;
    std::int32_t sheetId = 0;
    std::u16string_view name;
};

/// What the parts before the worksheet tell, and the owner of every text, font and format that the sheet points to.
/// Each import makes its own, so nothing of one import is left for the next.
class Workbook {
public:
    /// What the workbook holds counts against the ceiling, which must outlive it.
    Workbook(void* deviceContext, MemoryCeiling& memory);

    MemoryCeiling& memory;
    CountedVector<SheetEntry> sheets{memory};
    CountedVector<std::u16string_view> externalLinkPartNames{memory};
    /// One for each link; empty for a link without a path.
    CountedVector<std::u16string> externalWorkbookPaths{memory};
    std::vector<Color> themeColors;
    CountedVector<StringItem> sharedStrings{memory};
    CountedVector<CellFormat> cellFormats{memory};
    CountedMap<std::int32_t, CellFormat> cellStyles{memory};  ///< By built-in style id.
    DateSystem dateSystem = DateSystem::From1900;

    MeasuringDeviceContext device;
    Arena arena{&memory};

    /// A copy of the text as the host can take it: a line feed, a carriage return and the pair of them each become
    /// one of its line breaks, and the units that it reserves and lone surrogates are dropped.
    std::u16string_view KeepDisplayText(std::u16string_view text);
    /// The same for a text that the file writes as ECMA-376's ST_Xstring: its _xHHHH_ escapes are decoded first, so
    /// that a unit written as an escape is kept as it would be if it were written as itself.
    std::u16string_view KeepEscapedDisplayText(std::u16string_view text);

    /// To be told before a path or a part name that the file gives once is copied for one more use of it, and before it
    /// is looked up again for one. A copy that is kept once and then shared is told once. Fails once the long ones
    /// among them add up to kMaxLongCopyUnits.
    void CountCopyOf(std::u16string_view text) { longCopyUnits.Spend(text.size() < kLongText ? 0 : text.size()); }

    /// The workbook's one copy of that text or font.
    const HashedString* InternString(std::u16string_view text);
    const QVLogFont* InternFont(const QVLogFont& font) { return &*fonts.insert(font).first; }

    /// The workbook's own code for an id, built-in ones included. An id that it gives twice keeps its first code.
    void AddCustomNumberFormat(std::uint32_t id, std::u16string_view code);
    /// The workbook's own code for the id where it has given one so far, else the id's built-in row; null for an id
    /// that is neither. A format found before the id's own code was given keeps what it found.
    const NumberFormat* FindNumberFormat(std::uint32_t id);

    /// Calibri of 11 points, until the styles part has been read; then the font of its Normal style.
    const QVLogFont& DefaultLogFont() const { return *defaultLogFont; }
    std::u16string_view DefaultFontName() const { return defaultLogFont->Face(); }
    /// In whole points.
    int DefaultFontSize() const;
    void SetDefaultLogFont(const QVLogFont& font) { defaultLogFont = InternFont(font); }
    /// A plain font of the default name and size.
    QVLogFont MakeDefaultLogFont() const;

    /// Shared strings are read before the styles, so a run whose font takes a part of the default font is noted here
    /// and settled against the workbook's own default once the styles are read, as the run of an inline string is.
    /// Runs made after that need nothing more.
    void SettleLater(RichTextRun& run, DefaultFontParts taken);
    void SettleRunFonts();

private:
    const NumberFormat* AddNumberFormat(CountedMap<std::uint32_t, NumberFormat>& formats, std::uint32_t id,
                                        std::u16string_view code);

    struct UnsettledRun {
        RichTextRun* run;
        DefaultFontParts taken;
    };

    Budget longCopyUnits{kMaxLongCopyUnits};
    CountedVector<UnsettledRun> unsettledRuns{memory};  ///< Shared-string runs that took part of the start-up font.
    bool runFontsSettled = false;
    // Trees, because a file can give any number of texts one hash.
    CountedSet<HashedString> strings{memory};
    CountedSet<QVLogFont, OrderOfBytes> fonts{memory};
    // Apart, so that a built-in row looked up before the workbook's own code for that id does not stand in its way.
    CountedMap<std::uint32_t, NumberFormat> ownNumberFormats{memory};
    CountedMap<std::uint32_t, NumberFormat> builtinNumberFormats{memory};
    const QVLogFont* defaultLogFont;
};

/// Writes what Workbook::KeepDisplayText keeps to `out`, which has room for all of `text`, and returns its length.
std::size_t CopyDisplayText(std::u16string_view text, char16_t* out);

}  // namespace QuorvaneFilters::Import
