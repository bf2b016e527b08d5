#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace QuorvaneFilters {

/// Reads decimal numbers from a text as an input stream does in the classic locale, without skipping white space.
/// Unlike such a stream it costs nothing to make, so every reader makes its own. The text must outlive it.
class NumberParseStream {
public:
    explicit NumberParseStream(std::u16string_view text) : text(text) {}

    /// Consumes all that could belong to a number (a sign, digits, a point, digits, an exponent), also when that turns
    /// out to be none: "-", "1e" and "1e999" fail. A number too small for a double reads as zero.
    std::optional<double> Extract();

    void Skip() { ++position; }
    bool AtEnd() const { return position >= text.size(); }

private:
    bool Accept(char16_t unit);
    /// True for a minus.
    bool AcceptSign();
    std::u16string_view AcceptDigits();

    std::u16string_view text;
    std::size_t position = 0;
};

}  // namespace QuorvaneFilters
