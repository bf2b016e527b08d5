#pragma once

#include <string_view>

#include "markup/tokenizer/input_stream.h"
#include "markup/tokenizer/parse_error_listener.h"
#include "markup/tokenizer/tokens.h"

namespace Parsers {

/// Tells each listener, in order, of the parse errors in one text.
class ErrorReporter {
public:
    ErrorReporter(ParseErrorListeners listeners, const InputStream& stream);

    void ReportParseError(ParseErrorCode code, TextOffset at) const;
    void ReportCharacterError(ParseErrorCode code, char16_t unit, TextOffset at) const;
    void ReportTextError(ParseErrorCode code, std::u16string_view text, TextOffset at) const;
    void ReportTagError(ParseErrorCode code, std::u16string_view name, TextOffset at) const;

    /// A tag error for a tag, else a plain one.
    void ReportTokenError(ParseErrorCode code, const Token& token) const;

private:
    ParseErrorListeners listeners;
    const InputStream& stream;
};

}  // namespace Parsers
