/*
 * Maps charset names to Windows code pages through one constant table and one lookup. The rows are
 * ordered by label so that a sorted search can find them, and the static_assert stops the build
 * when a new row is put in the wrong place. Several labels share a code page: "latin1", "ascii"
 * and "us" all give 1252.
 */
#include "markup/encoding_labels.h"

#include "common/name_table.h"

namespace Parsers {
namespace {

// clang-format off
constexpr EncodingLabel EncodingLabelTable[] = {
    {"ansi_x3.4-1968", 1252}, {"ansi_x3.4-1986", 1252}, {"ascii", 1252}, {"big5", 950}, {"chinese", 936},
    {"cp367", 1252}, {"cp819", 1252}, {"csascii", 1252}, {"csbig5", 950}, {"cseuckr", 949},
    {"cseucpkdfmtjapanese", 51932}, {"csgb2312", 936}, {"csiso2022jp", 50220}, {"csiso2022kr", 50225},
    {"csiso58gb231280", 936}, {"csisolatin2", 28592}, {"csisolatinhebrew", 1255}, {"cskoi8r", 20866},
    {"csksc56011987", 949}, {"csshiftjis", 932}, {"dos-720", 720}, {"dos-862", 862}, {"euc-jp", 51932}, {"euc-kr", 949},
    {"extended_unix_code_packed_format_for_japanese", 51932}, {"gb18030", 54936, 936}, {"gb2312", 936},
    {"gb_2312-80", 936}, {"hebrew", 1255}, {"hz-gb-2312", 0}, {"i2", 28592}, {"ibm367", 1252}, {"ibm819", 1252},
    {"iso-2022-jp", 50220}, {"iso-8859-1", 1252}, {"iso-8859-2", 28592}, {"iso-8859-4", 28594}, {"iso-8859-5", 28595},
    {"iso-8859-7", 28597}, {"iso-8859-8", 1255}, {"iso-8859-9", 28599}, {"iso-ir-100", 1252}, {"iso-ir-101", 28592},
    {"iso-ir-138", 1255}, {"iso-ir-58", 936}, {"iso-ir-6", 1252}, {"iso646-us", 1252}, {"iso8859-1", 1252},
    {"iso8859-2", 28592}, {"iso_2022-kr", 50225}, {"iso_646.irv:1991", 1252}, {"iso_8859-1", 1252},
    {"iso_8859-1:1987", 1252}, {"iso_8859-2", 28592}, {"iso_8859-2:1987", 28592}, {"iso_8859-8", 1255},
    {"iso_8859-8:1988", 1255}, {"iso_8859-8i", 1255}, {"koi8-r", 20866}, {"korean", 949}, {"ks_c_5601", 949},
    {"ks_c_5601-1987", 949}, {"ksc_5601", 949}, {"latin1", 1252}, {"latin2", 28592}, {"ms_kanji", 932},
    {"shift-jis", 932}, {"shift_jis", 932}, {"unicode-1-1-utf-8", 65001}, {"unicode-2-0-utf-8", 65001}, {"us", 1252},
    {"us-ascii", 1252}, {"utf-8", 65001}, {"windows-1250", 1250}, {"windows-1251", 1251}, {"windows-1252", 1252},
    {"windows-1253", 1253}, {"windows-1254", 1254}, {"windows-1255", 1255}, {"windows-1256", 1256},
    {"windows-1257", 1257}, {"windows-1258", 1258}, {"windows-874", 874}, {"x-cp1250", 1250}, {"x-cp1251", 1251},
    {"x-euc", 51932}, {"x-euc-jp", 51932}, {"x-ms-cp932", 932}, {"x-sjis", 932}, {"x-x-big5", 950},
};
// clang-format on
static_assert(std::ranges::is_sorted(EncodingLabelTable, {}, &EncodingLabel::label));

}  // namespace

// The comparison is exact, so the caller has to lower the case first: "utf-8" finds the row with
// 65001, while "UTF-8" and "utf8" find nothing. The row is part of a constant table, so the
// pointer stays valid and nobody has to free it. A row counts as found whatever its code page is,
// even the 0 of "hz-gb-2312".
const EncodingLabel* LookupEncodingLabel(std::string_view label) {
    return QuorvaneFilters::FindSortedRow(EncodingLabelTable, label, &EncodingLabel::label);
}

}  // namespace Parsers
