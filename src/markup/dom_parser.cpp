/*
 * Runs decoder, tokenizer and tree constructor over one input in XML mode, then lifts the content
 * out of the HTML scaffolding and stores the document beside its decoder.
 */
#include "markup/dom_parser.h"

#include <utility>

#include "markup/tokenizer/html_tokenizer.h"
#include "markup/tree/tree_constructor.h"

namespace Parsers {
namespace {

/// Tree construction puts html, head and body around everything. An XML document has no use for them.
void RemoveImpliedElements(Document& document) {
    // The children must leave before html is removed, because body goes with it.
    if (Element* body = document.Body())
        body->MoveChildrenTo(document.Storage(), document);
    if (Element* html = document.DocumentElement())
        document.RemoveChild(*html);
}

}  // namespace

Document* DOMParser::Parse(std::span<std::uint8_t> bytes) {
    constexpr ParserMode kMode = ParserMode::Xml;
    ParsedDocument parsed{InputDecoder(bytes, kMode, ceiling), std::make_unique<Document>(kMode, ceiling)};
    Document& document = *parsed.document;

    HtmlTokenizer tokenizer(parsed.decoder.Decode(), kMode, document.Storage(), listeners, ceiling);
    const auto constructor = MakeTreeConstructor(tokenizer, document);
    tokenizer.AddReceiver(*constructor);
    tokenizer.Run();
    RemoveImpliedElements(document);

    // The Document is held by pointer, so `document` stays valid through this move and later
    // growth of the vector.
    documents.push_back(std::move(parsed));
    return &document;
}

}  // namespace Parsers
