/*
 * Resolves what follows a '&' in text and in attribute values. Both states hand over to
 * ConsumeCharacterReference, which looks ahead and branches into numbers and names. An empty
 * result means that the stream is back at the '&', which the calling state then adds as plain
 * text. Otherwise the units replace the whole reference, and the state goes back to the one that
 * met the '&'.
 */
#include "common/ascii.h"
#include "common/unicode.h"
#include "markup/dom/markup_text.h"
#include "markup/tokenizer/html_tokenizer.h"
#include "markup/tokenizer/named_references.h"

namespace Parsers {
namespace {

using namespace QuorvaneFilters;

constexpr char32_t kFirstReplacedControl = 0x80;

/// From 0x80 on, numbers mean what those bytes are in Windows-1252. 0: the number stands for itself.
constexpr char16_t NumericReferenceReplacementTable[] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

/// What a reference that is a parse error gives; 0 for a sound one.
char16_t ReplacementFor(char32_t value) {
    if (value == 0 || value > kMaxCodePoint)
        return kReplacementCharacter;
    // Gives the same character back, but as it is not 0 the reference is still reported as an
    // error.
    if (value == U'\r')
        return u'\r';
    // Below 0x80 the unsigned subtraction wraps to a huge row, so one comparison covers both ends.
    // 0x96 is row 22 and gives 0x2013; 0x81 is row 1, whose 0 leaves the number as it is.
    const char32_t row = value - kFirstReplacedControl;
    return row < std::size(NumericReferenceReplacementTable) ? NumericReferenceReplacementTable[row] : u'\0';
}

// The view points into `units`, which has to outlive it. U+1F600 has the index 0xF600, which
// splits into 0x3D and 0x200 and gives 0xD83D, 0xDE00.
std::u16string_view EncodeUtf16(char32_t codePoint, std::array<char16_t, 2>& units) {
    constexpr char32_t kFirstSupplementary = 0x10000;
    constexpr char32_t kFirstHighSurrogate = 0xD800;
    constexpr char32_t kFirstLowSurrogate = 0xDC00;
    constexpr char32_t kLowSurrogateCount = 0x400;
    if (codePoint < kFirstSupplementary) {
        units = {static_cast<char16_t>(codePoint)};
        return {units.data(), 1};
    }
    const char32_t index = codePoint - kFirstSupplementary;
    units = {static_cast<char16_t>(kFirstHighSurrogate + index / kLowSurrogateCount),
             static_cast<char16_t>(kFirstLowSurrogate + index % kLowSurrogateCount)};
    return {units.data(), 2};
}

}  // namespace

void HtmlTokenizer::CharacterReferenceInTextState(State textState) {
    const std::u16string_view units = ConsumeCharacterReference();
    SwitchState(textState);
    if (units.empty())
        EmitRun(stream.CurrentText());
    else
        EmitCharacters(units);
}

void HtmlTokenizer::CharacterReferenceInAttributeValueState() {
    const std::u16string_view units = ConsumeCharacterReference();
    if (units.empty())
        currentAttribute.value.Append(arena, stream.CurrentText());
    for (const char16_t unit : units)
        currentAttribute.value.Append(arena, unit);
    // Must stay behind the call above, because ConsumeNamedReference reads `state` to learn that
    // it is inside an attribute.
    SwitchState(previousState);
}

// The current unit is the '&', and still is when the result is empty. The result is valid until the next call.
std::u16string_view HtmlTokenizer::ConsumeCharacterReference() {
    const char16_t unit = stream.PeekUnit();
    // Such a unit, for instance the quotation mark that closes the value, makes the '&' plain text
    // without an error. The field is cleared once it has matched.
    if (unit == additionalAllowedCharacter) {
        additionalAllowedCharacter = 0;
        return {};
    }
    if (IsHtmlSpace(unit) || unit == u'<' || unit == u'&')
        return {};
    if (unit != u'#')
        return ConsumeNamedReference();

    stream.Advance();
    // 0 can only mean "no digits" here, as "&#0;" comes back as the replacement character.
    if (const char32_t codePoint = ConsumeNumericReference())
        return EncodeUtf16(codePoint, numericReference);
    // Steps back from the '#' to the '&', which an empty result promises.
    stream.Unconsume();
    Report(Error::NumericReferenceWithoutDigits);
    return {};
}

// 0, with nothing consumed, when no digit follows the '#'.
char32_t HtmlTokenizer::ConsumeNumericReference() {
    const bool hexadecimal = ToAsciiLower(stream.PeekUnit()) == u'x';
    if (hexadecimal)
        stream.Advance();
    const std::u16string_view digits = stream.ConsumeWhile(
        [hexadecimal](char16_t unit) { return hexadecimal ? HexDigitValue(unit) >= 0 : IsAsciiDigit(unit); });
    if (digits.empty()) {
        // Gives back the 'x', so that the caller's own step back lands on the '&'.
        if (hexadecimal)
            stream.Unconsume();
        return 0;
    }

    char32_t value = 0;
    // The cap keeps a long number from wrapping round to a valid one. Without it "&#4294967361;",
    // which is 2^32 + 65, would read as 'A'; with it the value stays too large and is replaced.
    for (const char16_t digit : digits)
        value = std::min<char32_t>(value * (hexadecimal ? 16 : 10) + HexDigitValue(digit), kMaxCodePoint + 1);
    if (stream.PeekUnit() == u';')
        stream.Advance();
    else
        Report(Error::NumericReferenceWithoutSemicolon);

    const char16_t replacement = ReplacementFor(value);
    if (replacement == 0)
        return value;
    Report(Error::NumericReferenceReplaced);
    return replacement;
}

std::u16string_view HtmlTokenizer::ConsumeNamedReference() {
    const std::u16string_view ahead = stream.Peek(kLongestReferenceName);
    const NamedReference* const reference = LookupNamedReference(ahead);
    if (reference == nullptr) {
        constexpr std::size_t kReportedUnits = 5;
        // Searching from 1 leaves out "&;", where there is no name to report.
        const bool semicolonSeen = ahead.find(u';', 1) != std::u16string_view::npos;
        if (semicolonSeen)
            errors.ReportTagError(Error::BadNamedReference, ahead.substr(0, kReportedUnits), stream.Offset());
        return {};
    }

    const std::size_t length = reference->name.size();
    // The name can be shorter than what was peeked at, and `ahead[length]` is the unit behind it.
    // In text the same name is accepted whatever follows.
    if (reference->IsLegacy() && state == State::CharacterReferenceInAttributeValue && length < ahead.size()) {
        // Keeps "&copy=1" in a URL as it is.
        const char16_t behind = ahead[length];
        if (behind == u'=' || IsAsciiLetter(behind) || IsAsciiDigit(behind))
            return {};
    }
    // Nothing is consumed before this point, so every earlier return leaves the '&' as the current
    // unit.
    stream.Consume(length);
    if (reference->IsLegacy())
        errors.ReportTextError(Error::BadNamedReference, reference->name, stream.Offset());
    return reference->value;
}

}  // namespace Parsers
