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

    /// As a rule no one does, and a report costs no more than this test.
    bool HasListeners() const { return !listeners.empty(); }

    void ReportParseError(ParseErrorCode code, TextOffset at) const {
        if (HasListeners())
            TellParseError(code, at);
    }
    void ReportCharacterError(ParseErrorCode code, char16_t unit, TextOffset at) const {
        if (HasListeners())
            TellCharacterError(code, unit, at);
    }
    void ReportTextError(ParseErrorCode code, std::u16string_view text, TextOffset at) const {
        if (HasListeners())
            TellTextError(code, text, at);
    }
    void ReportTagError(ParseErrorCode code, std::u16string_view name, TextOffset at) const {
        if (HasListeners())
            TellTagError(code, name, at);
    }

    /// A tag error for a tag, else a plain one.
    void ReportTokenError(ParseErrorCode code, const Token& token) const {
        if (HasListeners())
            TellTokenError(code, token);
    }

private:
    void TellParseError(ParseErrorCode code, TextOffset at) const;
    void TellCharacterError(ParseErrorCode code, char16_t unit, TextOffset at) const;
    void TellTextError(ParseErrorCode code, std::u16string_view text, TextOffset at) const;
    void TellTagError(ParseErrorCode code, std::u16string_view name, TextOffset at) const;
    void TellTokenError(ParseErrorCode code, const Token& token) const;

    ParseErrorListeners listeners;
    const InputStream& stream;
};

}  // namespace Parsers
