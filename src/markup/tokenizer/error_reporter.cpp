/*
 * Passes each parse error on to the listeners, with its text offset turned into line and column by
 * the stream. The Report methods in the header come here only when someone listens, so PositionAt
 * and its search for line ends cost nothing otherwise. The stream is held by reference and must
 * outlive the reporter.
 */
#include "markup/tokenizer/error_reporter.h"

#include <utility>

namespace Parsers {

ErrorReporter::ErrorReporter(ParseErrorListeners listeners, const InputStream& stream)
    : listeners(std::move(listeners)), stream(stream) {}

void ErrorReporter::TellParseError(ParseErrorCode code, TextOffset at) const {
    for (ParseErrorListener* listener : listeners)
        listener->OnError(code, stream.PositionAt(at));
}

void ErrorReporter::TellCharacterError(ParseErrorCode code, char16_t unit, TextOffset at) const {
    for (ParseErrorListener* listener : listeners)
        listener->OnCharacterError(code, unit, stream.PositionAt(at));
}

void ErrorReporter::TellTextError(ParseErrorCode code, std::u16string_view text, TextOffset at) const {
    for (ParseErrorListener* listener : listeners)
        listener->OnTextError(code, text, stream.PositionAt(at));
}

void ErrorReporter::TellTagError(ParseErrorCode code, std::u16string_view name, TextOffset at) const {
    for (ParseErrorListener* listener : listeners)
        listener->OnTagError(code, name, stream.PositionAt(at));
}

// The cast relies on IsTag being true for a TagToken only. The listener test has been made by
// then, so the Tell methods are called directly.
void ErrorReporter::TellTokenError(ParseErrorCode code, const Token& token) const {
    if (token.IsTag())
        TellTagError(code, static_cast<const TagToken&>(token).Name(), token.position);
    else
        TellParseError(code, token.position);
}

}  // namespace Parsers
