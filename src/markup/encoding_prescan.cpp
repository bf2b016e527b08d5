/*
 * Looks for a meta tag that names the encoding, without building any tree. A quick byte search
 * first turns away input that cannot hold such a tag. After that one cursor moves from '<' to '<';
 * what follows is classified on a copy, and the helper for that kind of markup moves the shared
 * cursor on to where the next search may start. The answer is a row of the label table, so it does
 * not depend on the input bytes staying alive.
 */
#include "markup/encoding_prescan.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/ascii.h"
#include "markup/dom/markup_text.h"

namespace Parsers {
namespace {

using QuorvaneFilters::IsAsciiLetter;

// Tags count the vertical tab as a space, but the text of a content attribute does not, so the two
// groups of sets cannot stand in for each other.
constexpr std::string_view kPrescanSpace = " \t\n\v\f\r";
constexpr std::string_view kPrescanSpaceOrSlash = " \t\n\v\f\r/";
constexpr std::string_view kPrescanSpaceOrTagEnd = " \t\n\v\f\r>";
constexpr std::string_view kAttributeNameEnd = " \t\n\v\f\r/>=";
constexpr std::string_view kContentSpace = " \t\n\f\r";
constexpr std::string_view kContentLabelEnd = " \t\n\f\r;";

/// The unread bytes.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest(bytes) {}

    bool AtEnd() const { return rest.empty(); }
    std::string_view Rest() const { return rest; }
    bool IsAtOneOf(std::string_view set) const { return !AtEnd() && set.find(rest.front()) != std::string_view::npos; }

    /// Reads `count` bytes, or all that are left.
    std::string_view Take(std::size_t count) {
        // A `count` of npos is welcome: substr cuts it down to what is left. The functions below
        // pass search results straight in, so "not found" means "take everything". The prefix is
        // removed by the size taken, as `count` may be too large.
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }
    std::string_view TakeUntilOneOf(std::string_view set) { return Take(rest.find_first_of(set)); }
    void SkipAllOf(std::string_view set) { Take(rest.find_first_not_of(set)); }

    /// Goes behind the next `text`; false, and at the end, when there is none.
    bool SkipPast(std::string_view text) {
        // When `text` is missing, the first Take empties the cursor and the second gets nothing,
        // which gives false.
        Take(rest.find(text));
        return !Take(text.size()).empty();
    }

    /// At a quotation mark: the text up to the next one, which is read too. Empty when there is none.
    std::optional<std::string_view> TakeQuoted() {
        // The mark itself becomes the set to search for, so an apostrophe may stand between double
        // quotes and the other way round.
        const std::string_view quote = Take(1);
        const std::string_view text = TakeUntilOneOf(quote);
        return Take(1).empty() ? std::nullopt : std::optional(text);
    }

private:
    std::string_view rest;
};

enum class PrescanTag { Comment, Meta, OtherTag, OtherMarkup, None };

/// Both as they are written. There is no attribute when the name is empty.
struct PrescanAttribute {
    std::string_view name, value;
};

/// `text` is what follows a '<'.
PrescanTag ClassifyPrescanTag(std::string_view text) {
    constexpr std::string_view kMeta = "meta";
    Cursor cursor(text);
    // Has to come before the test for '!', or a comment would end at its first '>' instead of at
    // "-->".
    if (text.starts_with("!--"))
        return PrescanTag::Comment;
    // The byte behind the name decides: "<meta charset" is a Meta, while "<metadata" and "<meta>"
    // become OtherTag.
    if (LowercaseEquals(cursor.Take(kMeta.size()), kMeta) && cursor.IsAtOneOf(kPrescanSpaceOrSlash))
        return PrescanTag::Meta;
    const std::string_view name = text.substr(text.starts_with('/') ? 1 : 0);
    if (!name.empty() && IsAsciiLetter(name.front()))
        return PrescanTag::OtherTag;
    return Cursor(text).IsAtOneOf("!/?") ? PrescanTag::OtherMarkup : PrescanTag::None;
}

std::string_view PrescanAttributeValue(Cursor& cursor) {
    cursor.SkipAllOf(kPrescanSpace);
    if (cursor.IsAtOneOf("\"'"))
        return cursor.TakeQuoted().value_or("");
    // A '/' does not end an unquoted value, so content=text/html stays whole.
    return cursor.TakeUntilOneOf(kPrescanSpaceOrTagEnd);
}

PrescanAttribute PrescanGetAttribute(Cursor& cursor) {
    cursor.SkipAllOf(kPrescanSpaceOrSlash);
    // The '>' is left unread. Callers take the empty name as the end of the tag, and can still
    // tell a closed tag from input that ran out.
    if (cursor.AtEnd() || cursor.IsAtOneOf(">"))
        return {};
    // The first byte belongs to the name even when it is '='.
    const std::string_view name = cursor.Take(cursor.Rest().find_first_of(kAttributeNameEnd, 1));
    cursor.SkipAllOf(kPrescanSpace);
    if (!cursor.IsAtOneOf("="))
        return {name, {}};
    cursor.Take(1);
    return {name, PrescanAttributeValue(cursor)};
}

// Expects lower case, as "charset" is searched for exactly. The first "charset" with a '=' behind
// it decides, even when its label is unknown; in "charset charset=big5" the first one is passed
// over and the second gives 950.
const EncodingLabel* ExtractCharsetFromContent(std::string_view content) {
    Cursor cursor(content);
    while (cursor.SkipPast("charset")) {
        cursor.SkipAllOf(kContentSpace);
        if (!cursor.IsAtOneOf("="))
            continue;
        cursor.Take(1);
        cursor.SkipAllOf(kContentSpace);
        return LookupEncodingLabel(cursor.IsAtOneOf("\"'") ? cursor.TakeQuoted().value_or("")
                                                           : cursor.TakeUntilOneOf(kContentLabelEnd));
    }
    return nullptr;
}

const EncodingLabel* PrescanMetaAttributes(Cursor& cursor) {
    const EncodingLabel* encoding = nullptr;
    bool gotPragma = false;
    bool needPragma = false;
    bool seenHttpEquiv = false;
    bool seenContent = false;
    bool seenCharset = false;
    for (PrescanAttribute attribute; !(attribute = PrescanGetAttribute(cursor)).name.empty();) {
        // A repeated attribute is ignored. `seen` is only set when the name matches, because the
        // exchange stands behind the &&.
        const auto isFirst = [&](std::string_view name, bool& seen) {
            return LowercaseEquals(attribute.name, name) && !std::exchange(seen, true);
        };
        if (isFirst("http-equiv", seenHttpEquiv)) {
            gotPragma = LowercaseEquals<char>(attribute.value, "content-type");
        } else if (isFirst("content", seenContent) && encoding == nullptr) {
            // A label from content counts only if the same tag also has http-equiv="content-type",
            // before or behind it. A charset attribute needs no such partner and replaces what
            // content gave.
            encoding = ExtractCharsetFromContent(ToAsciiLowercase(attribute.value));
            needPragma = true;
        } else if (isFirst("charset", seenCharset)) {
            encoding = LookupEncodingLabel(ToAsciiLowercase(attribute.value));
            needPragma = false;
        }
    }
    // At the end of the input the tag was never closed, so even a label that was found is dropped.
    // A closed tag still has its '>' unread here.
    return cursor.AtEnd() || (needPragma && !gotPragma) ? nullptr : encoding;
}

/// False when the comment holds a NUL or has no end.
bool SkipComment(Cursor& cursor) {
    // The search starts at the "!--", so "<!-->" is a whole comment. The "-->" stays unread, and
    // as it holds no '<' the next search passes over it.
    const std::size_t end = cursor.Rest().find("-->");
    return end != std::string_view::npos && cursor.Take(end).find('\0') == std::string_view::npos;
}

// Reading the attributes one by one keeps a "<meta" inside a quoted value from being taken for a
// tag.
void SkipTag(Cursor& cursor) {
    cursor.TakeUntilOneOf(kPrescanSpaceOrTagEnd);
    while (!PrescanGetAttribute(cursor).name.empty()) {
    }
}

// Hardly any workbook part has "<meta" in it, and few bytes of markup are an 'm'. The library's search finds each at
// once, and only the bytes around it are read.
bool MayHoldMetaTag(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (const char m : {'m', 'M'}) {
        // Starts at 1 because the byte before each hit is read. A true result is only a hint,
        // since "<metadata" passes too; false is final.
        for (std::size_t at = text.find(m, 1); at != std::string_view::npos; at = text.find(m, at + 1)) {
            if (text[at - 1] == '<' && LowercaseEquals(text.substr(at + 1, 3), std::string_view("eta")))
                return true;
        }
    }
    return false;
}

}  // namespace

const EncodingLabel* EncodingPrescan(std::span<const std::uint8_t> bytes) {
    if (!MayHoldMetaTag(bytes))
        return nullptr;
    Cursor cursor({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    while (cursor.SkipPast("<")) {
        switch (ClassifyPrescanTag(cursor.Rest())) {
            case PrescanTag::Comment:
                if (!SkipComment(cursor))
                    return nullptr;
                break;
            case PrescanTag::Meta:
                cursor.TakeUntilOneOf(kPrescanSpaceOrSlash);
                if (const EncodingLabel* encoding = PrescanMetaAttributes(cursor))
                    return encoding;
                break;
            case PrescanTag::OtherTag:
                SkipTag(cursor);
                break;
            case PrescanTag::OtherMarkup:
                cursor.SkipPast(">");
                break;
            case PrescanTag::None:
                break;
        }
    }
    return nullptr;
}

}  // namespace Parsers
