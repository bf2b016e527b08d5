// Parsing in either mode, and trees and parse errors as text that a test can compare.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "markup/dom/document.h"
#include "markup/tokenizer/parse_error_listener.h"
#include "markup/tree/insertion_mode.h"

namespace QuorvaneFilters::Testing {

std::span<std::uint8_t> BytesOf(std::string& text);

/// Printable ASCII as it is, any other unit as {hex}.
std::string Visible(std::u16string_view text);

/// What lies below `parent`, as in: !html p[class=a]('text' #comment svg@g(x:y)). An attribute shows its key, and
/// MathML and SVG elements their namespace.
std::string Outline(const Parsers::Node& parent);

class ErrorLog final : public Parsers::ParseErrorListener {
public:
    std::string codes;    ///< "5 32"
    std::string details;  ///< "5@2,1:unit 32@8,1:text 150@9,1:<tag>"

    void OnCharacterError(Parsers::ParseErrorCode code, char16_t unit, Parsers::SourcePosition position) override;
    void OnTextError(Parsers::ParseErrorCode code, std::u16string_view text, Parsers::SourcePosition position) override;
    void OnError(Parsers::ParseErrorCode code, Parsers::SourcePosition position) override;
    void OnTagError(Parsers::ParseErrorCode code, std::u16string_view name, Parsers::SourcePosition position) override;
};

/// Runs tokenizer and tree constructor over `text`, which must outlive `document`, in the document's mode. A comment
/// switches to the insertion mode `afterComment`, unless that is Initial.
void BuildTree(Parsers::Document& document, std::u16string_view text, ErrorLog& errors,
               Parsers::InsertionMode afterComment = Parsers::InsertionMode::Initial);

}  // namespace QuorvaneFilters::Testing
