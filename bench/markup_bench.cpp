/*
 * Times the parsing of large generated markup together with a full walk over the resulting tree.
 * Each benchmark builds its markup once, outside the timed loop, and states the counts that follow
 * from how it was built. Measure then parses and walks the same string in each round and stops at
 * the first census that differs, so a fast but wrong parser yields no figure.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "markup/dom_parser.h"
#include "markup/xml_document_reader.h"
#include "support/repeated.h"

namespace Parsers {
namespace {

using QuorvaneFilters::Testing::Repeated;

/// What a walk has seen, read as the import reads it.
struct Census {
    // Benchmarks fill these by position in braces, so the order of the fields matters. The
    // defaulted comparison covers all four.
    std::size_t elements = 0;
    std::size_t elementsInNamespace = 0;
    std::size_t attributes = 0;
    std::size_t textUnits = 0;

    bool operator==(const Census&) const = default;
};

// The bytes are handed over as writable, so the string is not const. The parser is local, which
// puts the release of its tree inside the timed round.
Census ParseAndWalk(std::string& markup) {
    DOMParser parser;
    Document* const document = parser.Parse({reinterpret_cast<std::uint8_t*>(markup.data()), markup.size()});
    Census census;
    for (XmlDocumentReader reader(*document); const auto step = reader.Next();) {
        if (const TextNode* text = AsText(step.node))
            census.textUnits += text->Data().size();
        const Element* const element = AsElement(step.node);
        // The walk also reports when it leaves an element; skipping that step counts an element
        // once.
        if (element == nullptr || step.leaving)
            continue;
        ++census.elements;
        census.elementsInNamespace += !element->NamespaceUri().empty();
        // Namespace declarations count as attributes too, as the expected numbers below show.
        for (const BasicAttribute& attribute : element->Attributes())
            census.attributes += !attribute.Name().empty() && !attribute.Value().empty();
    }
    return census;
}

/// Decodes, builds, walks and frees.
void Measure(benchmark::State& state, std::string markup, const Census& expected) {
    for ([[maybe_unused]] const auto round : state) {
        if (ParseAndWalk(markup) != expected)
            return state.SkipWithError("The tree is wrong.");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(markup.size()));
}

constexpr std::size_t kMillion = 1'000'000;
constexpr std::size_t kMany = 200'000;
constexpr std::size_t kDepth = 500;

void MillionCells(benchmark::State& state) {
    constexpr std::size_t kColumns = 20;
    constexpr std::size_t kRows = kMillion / kColumns;
    std::string sheet = "<?xml version=\"1.0\"?>\r\n<worksheet xmlns=\"urn:sheet\"><sheetData>";
    for (std::size_t row = 1; row <= kRows; ++row) {
        const std::string number = std::to_string(row);
        sheet.append("<row r=\"").append(number).append("\">");
        for (std::size_t column = 0; column < kColumns; ++column) {
            sheet.append("<c r=\"").append(1, static_cast<char>('A' + column)).append(number);
            sheet.append(R"(" s="1"><v>1234.56</v></c>)");
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    constexpr std::size_t kElements = 2 + kRows + 2 * kMillion;
    // Worksheet and sheetData, 50,000 rows, and a c and a v per cell make 2,050,002 elements. The
    // attributes are one xmlns, an r per row, and an r and an s per cell; "1234.56" has 7 units.
    Measure(state, std::move(sheet), {kElements, kElements, 1 + kRows + 2 * kMillion, 7 * kMillion});
}

void DescendingAttributes(benchmark::State& state) {
    std::string tag = "<a";
    // Adding a million gives all names seven digits, so they also descend as text, from a1200000
    // to a1000001: a sorted list would take each new one at its front.
    for (std::size_t i = kMany; i > 0; --i)
        tag.append(" a").append(std::to_string(kMillion + i)).append("=1");
    Measure(state, tag + "/>", {1, 0, kMany, 0});
}

void ManyNamespaces(benchmark::State& state) {
    std::string root = "<a";
    std::string children;
    for (std::size_t i = 0; i < kMany; ++i) {
        root.append(" xmlns:p").append(std::to_string(i)).append("=u");
        children.append("<p").append(std::to_string(i)).append(":b/>");
    }
    // The root has no prefix and stays outside any namespace; each child uses a different
    // declaration of the root.
    Measure(state, root + ">" + children, {1 + kMany, kMany, kMany, 0});
}

void UndeclaredPrefixAtDepth(benchmark::State& state) {
    // No ancestor declares q, so a lookup that climbs finds nothing in 500 scopes, 200,000 times
    // over.
    Measure(state, Repeated("<a xmlns:p=u>", kDepth) + Repeated("<q:b/>", kMany), {kDepth + kMany, 0, kDepth, 0});
}

void TextInPieces(benchmark::State& state) {
    // One piece gives 21 units: x, the ampersand, A, the 17 units of "&CounterClockwise", which is
    // no complete entity name and stays as text, and the blank.
    Measure(state, "<a>" + Repeated("x&amp;&#65;&CounterClockwise ", kMillion), {1, 0, 0, 21 * kMillion});
}

void UnmatchedEndTagsAtDepth(benchmark::State& state) {
    // The stray end tags are as long as the open names, so a comparison of lengths cannot dismiss
    // them. They must leave the 500 elements as they are.
    Measure(state, Repeated("<abc>", kDepth) + Repeated("</col>", kMany), {kDepth, 0, 0, 0});
}

BENCHMARK(MillionCells)->Unit(benchmark::kMillisecond);
BENCHMARK(DescendingAttributes)->Unit(benchmark::kMillisecond);
BENCHMARK(ManyNamespaces)->Unit(benchmark::kMillisecond);
BENCHMARK(UndeclaredPrefixAtDepth)->Unit(benchmark::kMillisecond);
BENCHMARK(TextInPieces)->Unit(benchmark::kMillisecond);
BENCHMARK(UnmatchedEndTagsAtDepth)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Parsers
