#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "markup/tokenizer/parse_error_code.h"

namespace Parsers {

/// Both count from 1; {0, 1} is the place before the first unit.
struct SourcePosition {
    std::uint32_t column = 0;
    std::uint32_t line = 1;

    bool operator==(const SourcePosition&) const = default;
};

/// Hears of parse errors. No error changes the result of a parse.
class ParseErrorListener {
public:
    virtual void OnCharacterError(ParseErrorCode code, char16_t unit, SourcePosition position) = 0;
    virtual void OnTextError(ParseErrorCode code, std::u16string_view text, SourcePosition position) = 0;
    virtual void OnError(ParseErrorCode code, SourcePosition position) = 0;
    virtual void OnTagError(ParseErrorCode code, std::u16string_view name, SourcePosition position) = 0;

protected:
    ~ParseErrorListener() = default;
};

using ParseErrorListeners = std::vector<ParseErrorListener*>;

}  // namespace Parsers
