/*
 * Parses short markup into a Document and checks both ways a tree is written out. As text, the
 * output must match an expected string and stay the same after it is parsed and written again. As
 * binary records, names and values are indexes into one StringIndexTable, so the calls of a test
 * share the same table to keep their indexes comparable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/byte_order.h"
#include "markup/dom/binary_records.h"
#include "support/markup_trees.h"

namespace Parsers {
namespace {

using namespace QuorvaneFilters::Testing;
using QuorvaneFilters::LoadRecord;

/// The document, or in Xml mode the root element without the implied html and body around it.
std::u16string ParsedAndWritten(ParserMode mode, std::u16string_view markup, bool wholeDocument = true) {
    Document document(mode);
    ErrorLog errors;
    BuildTree(document, markup, errors);
    std::u16string out;
    (wholeDocument ? static_cast<const Node&>(document) : *document.Body()->FirstChild()).WriteMarkup(out);
    return out;
}

TEST(WriteMarkup, WritesWhatParsesIntoTheSameTree) {
    const struct {
        ParserMode mode;
        std::u16string_view markup;
        std::string_view written;
    } cases[] = {
        {ParserMode::Xml,
         u"<x:r b='\"<&amp;' "
         u"a=''><e/><e></e>&lt;\"&nbsp;<!--c--><style>&gt;</style><link>t</link><col></col><br/></x:r>",
         R"(<html><head></head><body><x:r a="" b="&quot;<&amp;"><e/><e></e>&lt;"&#160;<!--c--><style>&gt;</style><link>t</link><col></col><br/></x:r></body></html>)"},
        {ParserMode::Html, u"<!doctype a><style>></style><br><pre>a</pre><svg xml:lang=b>",
         R"(<!DOCTYPE a><html><head><style>></style></head><body><br><pre>{a}a</pre><svg xml:lang="b"></svg></body></html>)"},
    };
    for (const auto& [mode, markup, written] : cases) {
        EXPECT_EQ(Visible(ParsedAndWritten(mode, markup)), written);
        // An Xml parse supplies html and body by itself, so feeding the whole document back would
        // nest a second pair. Only the root element can be compared with its own second pass.
        const bool wholeDocument = mode == ParserMode::Html;
        const std::u16string out = ParsedAndWritten(mode, markup, wholeDocument);
        EXPECT_EQ(ParsedAndWritten(mode, out, wholeDocument), out);
    }
}

TEST(Serialize, WritesRecordsOverOneStringTable) {
    Document document(ParserMode::Xml);
    ErrorLog errors;
    // "Aa" and "BB" have the same hash.
    BuildTree(document, u"<x:b xmlns:x=Aa width=x>BB</x:b>", errors);
    const Element& element = *AsElement(document.Body()->FirstChild());
    element.FirstChild()->serialIndex = 7;
    StringIndexTable table;
    const auto stringAt = [&](std::int32_t index) {
        return index == kNoString ? "-" : Visible(table.Strings().at(index));
    };

    // With a null buffer Serialize only returns the size it needs. The parentheses make that
    // number the vector's length, and the second call fills it.
    std::vector<std::uint8_t> bytes(element.Serialize(nullptr, table));
    // The reads below use offsets from both ends of the buffer, so a wrong size has to stop the
    // test here.
    ASSERT_EQ(bytes.size(), sizeof(ElementRecord) + 3 * sizeof(std::int32_t) + sizeof(DeclarationRecord));
    element.Serialize(bytes.data(), table);
    const auto record = LoadRecord<ElementRecord>(bytes.data());
    EXPECT_TRUE(record.node.size == bytes.size() && record.node.kind == RecordKind::Element && record.tagId == 17);
    EXPECT_EQ(stringAt(record.node.prefix) + stringAt(record.node.name) + stringAt(record.node.namespaceUri), "xbAa");
    // The indexes follow the fixed record, and the first is the serialIndex given to the child
    // above.
    EXPECT_EQ(LoadRecord<std::int32_t>(&bytes[sizeof record]), 7);
    const auto declaration = LoadRecord<DeclarationRecord>(&bytes[bytes.size() - sizeof(DeclarationRecord)]);
    EXPECT_EQ(stringAt(declaration.prefix) + stringAt(declaration.namespaceUri), "xAa");

    // This overwrites the start of the buffer. The element's record was copied out before, so its
    // indexes can still be compared below.
    element.FirstChild()->Serialize(bytes.data(), table);
    EXPECT_EQ(stringAt(LoadRecord<NodeRecord>(bytes.data()).data), "BB");

    element.Attributes().front().Serialize(bytes.data(), table, element);
    const auto width = LoadRecord<AttributeRecord>(bytes.data());
    // The value x and the element's prefix x are equal text and must share one table index.
    EXPECT_TRUE(width.attributeId == 433 && width.prefix == kNoString && width.value == record.node.prefix);

    // For a document even the size query throws.
    EXPECT_THROW(document.Serialize(nullptr, table), enDPE);
}

}  // namespace
}  // namespace Parsers
