// Parses the input in both modes, and checks that the trees are soundly linked.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/result_codes.h"
#include "markup/dom/binary_records.h"
#include "markup/dom_parser.h"
#include "markup/xml_document_reader.h"
#include "support/markup_trees.h"

namespace Parsers {
namespace {

// Aborting works in builds that define NDEBUG too, where an assert would vanish.
void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Checks one element by itself: its attributes, its namespace and its binary record.
void CheckElement(const Element& element, StringIndexTable& strings) {
    // With >= two equal keys count as out of order, so a duplicate attribute fails too.
    const auto outOfOrder = [](const BasicAttribute& a, const BasicAttribute& b) { return a.Key() >= b.Key(); };
    Require(std::ranges::adjacent_find(element.Attributes(), outOfOrder) == element.Attributes().end());
    Require(element.NamespaceUri() == element.LookupNamespaceUri(element.Prefix()));
    // The call with a null target yields the size and the next one fills a buffer of just that
    // size, so both must agree on the length.
    std::vector<std::uint8_t> record(element.Serialize(nullptr, strings));
    element.Serialize(record.data(), strings);
}

void CheckTree(Document& document) {
    StringIndexTable strings;
    for (XmlDocumentReader reader(document); const auto step = reader.Next();) {
        const Node& node = *step.node;
        // The reader reports a node again on leaving it, and one check is enough. The document is
        // skipped because the check of a last sibling goes through the parent.
        if (step.leaving || &node == &document)
            continue;
        const Node* const next = node.NextSibling();
        Require(next != nullptr ? next->PreviousSibling() == &node && next->Parent() == node.Parent()
                                : node.Parent()->LastChild() == &node);
        if (const Element* element = AsElement(&node))
            CheckElement(*element, strings);
    }
    // The text is dropped; the call is there to run the writer over whatever tree came out.
    std::u16string markup;
    document.WriteMarkup(markup);
}

void ParseAsXml(std::vector<std::uint8_t> bytes) {
    DOMParser parser;
    CheckTree(*parser.Parse(bytes));
}

void ParseAsHtml(std::vector<std::uint8_t> bytes) {
    InputDecoder decoder(bytes, ParserMode::Html);
    Document document(ParserMode::Html);
    QuorvaneFilters::Testing::ErrorLog errors;
    // No markup leads to the frameset modes, so for some inputs a comment does.
    const bool usesFrameset = bytes.size() % 8 == 0;
    BuildTree(document, decoder.Decode(), errors, usesFrameset ? InsertionMode::InFrameset : InsertionMode::Initial);
    CheckTree(document);
}

}  // namespace
}  // namespace Parsers

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto parse : {Parsers::ParseAsXml, Parsers::ParseAsHtml}) {
        try {
            // Each parser gets its own copy of the input, and a rejection by the first does not
            // keep the second from running. An exception that is no int is not caught and ends the
            // process.
            parse({data, data + size});
        } catch (int code) {
            Parsers::Require(code == QV_FAILED);
        }
    }
    return 0;
}
