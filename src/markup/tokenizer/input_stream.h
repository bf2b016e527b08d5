#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "markup/tokenizer/parse_error_listener.h"

namespace Parsers {

/// A place in the text: the number of units up to and including the one meant. Only parse errors need line and column,
/// so those are worked out on demand.
using TextOffset = std::uint32_t;

/// A cursor over the decoded text, which must outlive it and the views that it returns. A last unit U+0000 counts as
/// the end of the input.
class InputStream {
public:
    explicit InputStream(std::u16string_view text) : first(text.data()), next(first), last(first + text.size()) {}

    /// Reads one unit and returns it: 0 when none is left.
    char16_t Advance() {
        if (next != last)
            return current = *next++;
        endPending = false;
        return current = 0;
    }

    /// Steps back, so that the next Advance reads the current unit, or the end, once more.
    void Unconsume() {
        if (AtEnd()) {
            endPending = true;
        } else if (next != first) {
            --next;
            current = next != first ? next[-1] : u'\0';
        }
    }

    /// The unit read last; 0 before the first and at the end.
    char16_t Current() const { return current; }
    /// The same unit within the text, when there is one.
    std::u16string_view CurrentText() const { return {next - 1, 1}; }

    bool AtEnd() const { return current == 0 && next == last; }
    bool HasInput() const { return next != last || current != 0 || endPending; }

    /// These three shorten `count` to what is left.
    std::u16string_view Peek(std::size_t count) const { return {next, std::min<std::size_t>(count, last - next)}; }
    std::u16string_view PeekFromCurrent(std::size_t count) const { return {next - 1, 1 + Peek(count - 1).size()}; }
    std::u16string_view Consume(std::size_t count) { return ConsumeUpTo(next + Peek(count).size()); }

    /// The next unit, or 0.
    char16_t PeekUnit() const { return next != last ? *next : u'\0'; }

    /// Reads units for as long as they pass the test, which U+0000 must not.
    template <typename Test>
    std::u16string_view ConsumeWhile(Test passes) {
        const char16_t* end = next;
        while (end != last && passes(*end))
            ++end;
        return ConsumeUpTo(end);
    }

    /// Of the current unit.
    TextOffset Offset() const { return static_cast<TextOffset>(next - first); }
    SourcePosition Position() const { return PositionAt(Offset()); }
    SourcePosition PositionAt(TextOffset offset) const;

private:
    std::u16string_view ConsumeUpTo(const char16_t* end) {
        const std::u16string_view units(next, end - next);
        if (!units.empty())
            current = units.back();
        next = end;
        return units;
    }

    const char16_t* first;
    const char16_t* next;
    const char16_t* last;  ///< Behind the text.
    char16_t current = 0;
    bool endPending = false;
    mutable std::vector<TextOffset> lineEnds;  ///< 0, then each line feed; empty until a position is asked for.
};

}  // namespace Parsers
