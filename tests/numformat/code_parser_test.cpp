/*
 * Turns number format codes into sections of fragments and compares these, as text, with what each
 * code should give. Failing codes are checked for their message and position, and the builtin
 * formats for lookup and parsing. The last tests cover the cache behind ParseNumberFormat and
 * TryParseNumberFormat. That cache outlives a single call, so tests that depend on its content
 * fill or clear it in a fixed order.
 */
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "common/text.h"
#include "common/unicode.h"
#include "numformat/builtin_formats.h"
#include "numformat/format_cache.h"
#include "numformat/number_formatter.h"
#include "support/fake_system.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

/// Each fragment as its kind's number and its code, sections apart by " ; ". A minute has an 'M' for its kind.
std::string Describe(std::u16string_view code) {
    std::string text;
    // With false the result may sit in a slot that the next such parse reuses, so the loop must be
    // done with it before another code is parsed.
    for (const NumberFormatSection& section : ParseNumberFormat(code, false).sections) {
        // The separator depends on text already written: an empty section after a filled one shows
        // as a trailing " ; ", while an empty first section leaves no trace.
        text += text.empty() ? "" : " ; ";
        for (const auto& fragment : section) {
            const auto* time = fragment->As<TimeFormatFragment>();
            // Months and minutes share a kind and their letters, so the part is the only thing
            // that tells them apart here. As gives null for other kinds of fragment, hence the
            // check before the part is read.
            const bool minute = time != nullptr && time->part == TimeFormatPart::Minute;
            text += minute ? "M" : std::to_string(static_cast<int>(fragment->kind));
            text.append("<").append(ToUtf8(fragment->GetFormatCode())).append(">");
        }
    }
    return text;
}

/// The fragments' codes joined again, which must parse to the same fragments.
std::u16string WrittenBack(std::u16string_view code) {
    std::u16string written;
    for (const NumberFormatSection& section : ParseNumberFormat(code, false).sections) {
        written += written.empty() ? u"" : u";";
        for (const auto& fragment : section)
            written += fragment->GetFormatCode();
    }
    return written;
}

using Case = std::pair<std::u16string_view, std::string_view>;

// A run of one placeholder is one fragment and a change of symbol starts the next, so ##0 gives ##
// and 0. Brackets without a usable meaning, such as [hhh] or [$], leave no fragment and no error.
// In "0;;" the last semicolon opens no third section. The codes may come back normalised: e-0 as
// E-0, and [$kr-] as [$kr].
TEST(CodeParser, EveryKindOfFragmentIsReadAndWrittenBack) {
    const Case cases[] = {
        {u"#,##0.0??%", "7<#>9<,>7<##>7<0>8<.>7<0>7<?\?>11<%>"},
        {u"0E+00e-0", "7<0>1<E+00>1<E-0>"},
        {u"(\\x\\-)_)*=@", "0<(\\x-)>14<_)>12<*=>10<@>"},
        {uR"(-"a\"b\\;""")", R"(0<->0<"a\"b\\;">0<"">)"},
        {u"[Magenta][<=100][<>][>5][*2]", "2<[Magenta]>5<[<=100]>5<[<>]>5<[>5]>5<[*2]>"},
        {u"[$-409][$€-407][$EUR][$kr-]", "3<[$-409]>4<[$€-407]>4<[$EUR]>4<[$kr]>"},
        {u"[$£][$$][$zł][$]", "4<[$£]>4<[$$]>4<[$zł]>"},
        {u"[$][$-4][$€-][red][>][hhh][d]0", "7<0>"},
        {u"eegggrb1yyb2A/PAM/PM", "6<ee>6<ggg>6<r>6<b1>6<yy>6<b2>13<A/P>13<AM/PM>"},
        {u"0;;", "7<0> ; "},
        {u"0;[Red]-0", "7<0> ; 2<[Red]>0<->7<0>"},
    };
    for (const auto& [code, fragments] : cases)
        EXPECT_EQ(Describe(code), fragments) << ToUtf8(code);
}

// Literal text between the fields does not part them, as in m"x"s, and neither does a section
// break, as in h;mm. A decimal point or another date field does: mm.ss and hdm keep their months.
// Three letters are a month even between h and s.
TEST(CodeParser, MonthsBesideHoursAndSecondsAreMinutes) {
    const Case cases[] = {
        {u"h:mm", "6<h>0<:>M<mm>"},   {u"m\"x\"s", "M<m>0<\"x\">6<s>"}, {u"h;mm", "6<h> ; M<mm>"},
        {u"[hh]mm", "6<[hh]>M<mm>"},  {u"[m][s]", "M<[m]>6<[s]>"},      {u"hmmms", "6<h>6<mmm>6<s>"},
        {u"mm.ss", "6<mm>8<.>6<ss>"}, {u"hdm", "6<h>6<d>6<m>"},
    };
    for (const auto& [code, fragments] : cases)
        EXPECT_EQ(Describe(code), fragments) << ToUtf8(code);
}

// The fragments hold lower-case letters whatever the code used, except for AM/PM and A/P, which
// stay upper case. In the last row [HHH] is dropped without a fragment, so [Red] still counts as
// the first element of its section.
TEST(CodeParser, UpperCaseDateAndTimeLettersAreTheLowerCaseOnes) {
    const Case cases[] = {
        {u"MM/DD/YY", "6<mm>0</>6<dd>0</>6<yy>"},
        {u"d MMMM yyyy", "6<d>0< >6<mmmm>0< >6<yyyy>"},
        {u"yyyy-MMM-dd", "6<yyyy>0<->6<mmm>0<->6<dd>"},
        {u"D", "6<d>"},
        {u"HH:MM", "6<hh>0<:>M<mm>"},
        {u"MM:SS.0", "M<mm>0<:>6<ss>8<.>7<0>"},
        {u"[H]:MM:SS", "6<[h]>0<:>M<mm>0<:>6<ss>"},
        {u"[HH] [M] [MM]:[SS] [S]", "6<[hh]>0< >M<[m]>0< >M<[mm]>0<:>6<[ss]>0< >6<[s]>"},
        {u"yYyY-Mm-dD hH:mM:Ss", "6<yyyy>0<->6<mm>0<->6<dd>0< >6<hh>0<:>M<mm>0<:>6<ss>"},
        {u"[Hh]:[mM]", "6<[hh]>0<:>M<[mm]>"},
        {u"H AM/PM A/P", "6<h>0< >13<AM/PM>0< >13<A/P>"},
        {u"[HHH][Red]0", "2<[Red]>7<0>"},
    };
    for (const auto& [code, fragments] : cases)
        EXPECT_EQ(Describe(code), fragments) << ToUtf8(code);
}

// After a date or time field a comma is text. Like every text but the literal characters, it is written back with a
// backslash, which reads the same wherever the comma stands.
TEST(CodeParser, ACommaAfterADateOrTimeFieldIsText) {
    // The date state lasts beyond a semicolon: in "d\,;," the bare comma of the second section is
    // text too. A quoted comma keeps its quotes, and an escaped one is text in a number code as
    // well.
    const Case cases[] = {
        {u"mmm d, yyyy", "6<mmm>0< >6<d>0<\\, >6<yyyy>"},
        {u"dddd, mmmm d, yyyy", "6<dddd>0<\\, >6<mmmm>0< >6<d>0<\\, >6<yyyy>"},
        {u"[$-409]mmmm d, yyyy", "3<[$-409]>6<mmmm>0< >6<d>0<\\, >6<yyyy>"},
        {u"h,mm", "6<h>0<\\,>M<mm>"},
        {u"[h]:mm,,", "6<[h]>0<:>M<mm>0<\\,\\,>"},
        {u"AM/PM,ss.0,0", "13<AM/PM>0<\\,>6<ss>8<.>7<0>0<\\,>7<0>"},
        {u"d\\,;,", "6<d>0<\\,> ; 0<\\,>"},
        {u"\\,d", "0<\\,>6<d>"},
        {u"e, d", "6<e>0<\\, >6<d>"},
        {uR"(","d)", R"(0<",">6<d>)"},
        {u"0\\,0", "7<0>0<\\,>7<0>"},
    };
    for (const auto& [code, fragments] : cases) {
        EXPECT_EQ(Describe(code), fragments) << ToUtf8(code);
        // The second parse reads the normalised code. For example "mmm d, yyyy" is written back as
        // "mmm d\, yyyy" and must still give the same five fragments.
        EXPECT_EQ(Describe(WrittenBack(code)), fragments) << ToUtf8(code);
    }
}

// Positions count UTF-16 units from zero. Running out of input is mostly reported at the code's
// length, as 2 for "0_", but an unfinished A/ or AM/P is reported where it starts. A wrong length
// points to the start of the run, and a misplaced colour to the letter after its bracket: 7 for
// "[>100][Red]0".
TEST(CodeParser, FailuresHaveAMessageAndAPosition) {
    constexpr std::string_view kEnd = "Unexpected end of input.";
    constexpr std::string_view kGeneric = "Unexpected token in generic state.";
    constexpr std::string_view kLength = "Invalid date / time placeholder length.";
    constexpr std::string_view kZeros = "Missing zero(s) after scientific format placeholder.";
    constexpr std::string_view kColor = "Color is not the first element in this section.";
    const std::tuple<std::u16string_view, std::uint32_t, std::string_view> cases[] = {
        {u"", 0, kEnd},
        {u"0_", 2, kEnd},
        {u"*", 1, kEnd},
        {u"0\\", 2, kEnd},
        {u"\"a\\\"", 4, kEnd},
        {u"0E", 2, kEnd},
        {u"[Red", 4, kEnd},
        {u"yyb", 3, kEnd},
        {u"h A/", 2, kEnd},
        {u"h AM/P", 2, kEnd},
        {u"General", 0, kGeneric},
        {u"dd R", 3, kGeneric},
        {u"yyyy B1", 5, kGeneric},
        {u"h am/pm", 2, kGeneric},
        {u"0 €", 2, kGeneric},
        {u"0E0", 2, "Unexpected token in exponent state."},
        {u"h#", 1, "Number formatting symbol encountered in date / time format."},
        {u"[h]:mm%", 6, "Number formatting symbol encountered in date / time format."},
        {u"HH#", 2, "Number formatting symbol encountered in date / time format."},
        {u"SS.0E+0", 4, "Number formatting symbol encountered in date / time format."},
        {u"0;h", 2, "Date / time formatting symbol encountered in number format."},
        {u"0 D", 2, "Date / time formatting symbol encountered in number format."},
        {u",d", 1, "Date / time formatting symbol encountered in number format."},
        {u"#,##0 [H]", 7, "Date / time formatting symbol encountered in number format."},
        {u"#,##0 [mm]", 7, "Date / time formatting symbol encountered in number format."},
        {u"0[]", 1, "Empty square bracket content."},
        {u"-[Red]", 2, kColor},
        {u"[>100][Red]0", 7, kColor},
        {u"[$€][Red]0", 5, kColor},
        {u"h AM/pm", 2, "Unexpected tokens in AM/PM state."},
        {u"yyb3", 3, "Unexpected token in Japanese calendar ID state."},
        {u"0.0E+", 3, kZeros},
        {u"0E-#", 1, kZeros},
        {u"yb", 0, kLength},
        {u"d-yyy", 2, kLength},
        {u"dmmmmmm ", 1, kLength},
        {u"hhhm", 0, kLength},
        {u"d-YyY", 2, kLength},
        {u"hH:MMMMMM", 3, kLength},
    };
    for (const auto& [code, position, message] : cases) {
        SCOPED_TRACE(ToUtf8(code));
        try {
            ParseNumberFormat(code, true);
            // Reached only if nothing was thrown. It does not end the test, so the remaining codes
            // are still tried.
            ADD_FAILURE() << "It parsed.";
        } catch (const NumberFormatError& error) {
            EXPECT_EQ(error.what(), message);
            EXPECT_EQ(error.position, position);
        }
    }
}

TEST(CodeParser, EveryBuiltinFormatIsFoundAndParses) {
    for (const BuiltinNumberFormat& row : BuiltinNumberFormats) {
        // The row is bound by reference, so this compares addresses within the table. Two rows
        // with one id would fail, as the lookup can return only one of them.
        EXPECT_EQ(FindBuiltinNumberFormat(row.id), &row);
        EXPECT_NE(TryParseNumberFormat(row.code), nullptr) << row.id;
    }
    // Ids without a row must give null and not a neighbouring format.
    for (const std::uint32_t id : {0, 5, 44, 50})
        EXPECT_EQ(FindBuiltinNumberFormat(id), nullptr) << id;
}

TEST(FormatCache, CodesWithOneHashKeepTheirOwnParses) {
    // The collisions are proved at compile time. If HashText changes so that they vanish, the
    // build stops here and other pairs have to be found.
    static_assert(HashText(u"0@") == HashText(u"1!") && HashText(u"#@") == HashText(u"$!"));
    // Both codes must be stored before the lookups. A cache that compared only hashes would then
    // hand the parse of "0@" to "1!", which does not parse at all.
    ParseNumberFormat(u"0@", true);
    ParseNumberFormat(u"#@", true);
    EXPECT_EQ(TryParseNumberFormat(u"1!"), nullptr);
    EXPECT_THROW(ParseNumberFormat(u"1!", false), NumberFormatError);
    EXPECT_EQ(Describe(u"$!"), "0<$!>");
}

TEST(FormatCache, OnlyAStoredParseIsKept) {
    const Testing::FakeSystem system;
    const ParsedNumberFormat* stored = &ParseNumberFormat(u"0.0", true);
    // This address is only compared, never read through, because later parses may replace what it
    // points to.
    const ParsedNumberFormat* passing = &ParseNumberFormat(u"0.00", false);
    EXPECT_EQ(&ParseNumberFormat(u"0.0", false), stored);
    // A parse made with false is not found again: asking for the same code yields another object.
    EXPECT_NE(TryParseNumberFormat(u"0.00"), passing);
    ClearNumberFormatCache();
    // After clearing, "0.0" is no longer stored, so its parse lands in the reused slot, at the
    // address seen for "0.00".
    EXPECT_EQ(&ParseNumberFormat(u"0.0", false), passing);
}

// A host that formats with ever new codes keeps a few thousand of them at most, and fewer of long ones.
TEST(FormatCache, TheCacheEmptiesItselfBeforeItGrowsLarge) {
    const Testing::FakeSystem system;
    struct Case {
        // Pads each code to a chosen length. 4000 blanks are 8000 bytes of UTF-16, which is why
        // far fewer of those codes may be kept.
        std::size_t blanks;
        int codes;
        std::size_t mostKept;
    };
    for (const auto& [blanks, codes, mostKept] : {Case{4, 10000, 4096}, Case{4000, 1000, 300}}) {
        ClearNumberFormatCache();
        std::size_t mostSeen = 0;
        for (int i = 0; i < codes; ++i) {
            // The counter makes each code new, so no lookup can be answered from an earlier round.
            const std::u16string code = u"0\"" + IntToWString(i) + std::u16string(blanks, u' ') + u"\"";
            ASSERT_EQ(FormatValue(1, code, true), u"1" + IntToWString(i) + std::u16string(blanks, u' '));
            // The cache empties itself along the way, so its size after the loop would not show
            // how large it became.
            mostSeen = std::max(mostSeen, NumberFormatCacheSize());
        }
        EXPECT_LE(mostSeen, mostKept) << blanks;
        // The lower bound rules out a cache that passes by keeping almost nothing: more than 2048
        // short codes, or 150 long ones, must have been held at once.
        EXPECT_GT(mostSeen, mostKept / 2) << blanks;
    }
    ClearNumberFormatCache();
}

}  // namespace
}  // namespace QuorvaneFilters::Import::Parsers
