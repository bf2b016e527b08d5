#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "markup/dom/document.h"
#include "markup/input_decoder.h"
#include "markup/tokenizer/parse_error_listener.h"

namespace Parsers {

/// Parses XML parts into trees. Malformed markup is never refused: it is recovered from as HTML would be.
class DOMParser {
public:
    /// The documents' nodes and decoded texts, and the attributes of the tag being read, count against the ceiling, if
    /// there is one: a parse that would pass it fails with FilterResult::Failed.
    explicit DOMParser(QuorvaneFilters::MemoryCeiling* ceiling = nullptr) : ceiling(ceiling) {}

    /// The listener hears of the parse errors of every later parse, and must outlive them.
    void AddListener(ParseErrorListener& listener) { listeners.push_back(&listener); }

    /// The document, and every view that its nodes hand out, lives as long as the parser. UTF-16 input is rewritten in
    /// place and not copied, so `bytes` must live as long too.
    /// Fails with FilterResult::Failed when nothing can be decoded, elements nest too deep or a tag has more than
    /// TagToken::kMaxAttributes attributes.
    Document* Parse(std::span<std::uint8_t> bytes);

private:
    struct ParsedDocument {
        InputDecoder decoder;  ///< Holds the text that the nodes point into.
        std::unique_ptr<Document> document;
    };

    QuorvaneFilters::MemoryCeiling* ceiling;
    ParseErrorListeners listeners;
    std::vector<ParsedDocument> documents;
};

}  // namespace Parsers
