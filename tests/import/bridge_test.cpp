/*
 * Tests the bridge from markup to the import's own nodes and events. ParseXmlPart turns bytes into
 * calls on an XmlNodeReceiver, and EventLog writes these down as one string to compare. The other
 * tests work directly on the parts beneath: NamespaceScope with its memory ceiling, and the tree
 * that DOM::Node::AppendChild builds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "common/unicode.h"
#include "import/dom/namespace_scope.h"
#include "import/dom/xml_node_receiver.h"
#include "markup/dom_parser.h"
#include "support/host.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

/// Writes the events down as markup, with a mark for the namespace: s SpreadsheetML, r relationships, ? any other.
class EventLog final : public XmlNodeReceiver {
public:
    // The element's own namespace is not written here; it shows up in the end tag.
    void StartElement(DOM::Element& element) override {
        log += "<" + Name(element.Id());
        for (const auto& [value, namespaceId, id] : element.Attributes())
            log += " " + Mark(namespaceId) + ToUtf8(DOM::ImportAttributeNameTable[static_cast<int>(id)]) + "=" +
                   ToUtf8(value);
        log += ">";
    }
    void EndElement(DOM::ElementId id, DOM::NamespaceId namespaceId) override {
        log += "</" + Mark(namespaceId) + Name(id) + ">";
    }
    void Text(DOM::TextNode& text) override { log += "[" + ToUtf8(text.Text()) + "]"; }

    std::string log;

private:
    static std::string Name(DOM::ElementId id) {
        // Unknown is answered before its value could be used as an index into the table.
        return id == DOM::ElementId::Unknown ? "?" : ToUtf8(DOM::ImportElementNameTable[static_cast<int>(id)]);
    }
    static std::string Mark(DOM::NamespaceId id) {
        return DOM::kSpreadsheetMl.Contains(id) ? "s:" : DOM::kOfficeRelationships.Contains(id) ? "r:" : "?:";
    }
};

TEST(Bridge, NamesBecomeIdsAndTextsArriveWhole) {
    const std::string main = "'http://schemas.openxmlformats.org/spreadsheetml/2006/main'";
    const std::string relationships = "'http://purl.oclc.org/ooxml/officeDocument/relationships'";
    // The second case joins characters, an entity and CDATA across a comment into one text. In the
    // third, p means another namespace inside v, SpreadsheetML again after it, and nothing once u
    // is closed. In the fifth, attributes without a prefix take the element's namespace, the
    // unknown uid is dropped, and r comes before t although it was written later.
    const std::pair<std::string, std::string> cases[] = {
        {"<row><c/><c></c></row>\n", "<row><c></?:c><c></?:c></?:row>"},
        {"<t>ab&amp;c<!-- - -->d<![CDATA[<]]></t>", "<t>[ab&cd<]</?:t>"},
        {"<u xmlns:p=" + main + "><p:v xmlns:p='urn:other'><p:c/></p:v><p:c/></u><p:c/>",
         "<u><v><c></?:c></?:v><c></s:c></?:u><c></?:c>"},
        {"<unheardOf xmlns=" + main + " r='1'/>", "<?></?:?>"},
        {"<x:c xmlns:x=" + main + " t='n' uid='1' r='A1'/>", "<c s:r=A1 s:t=n></s:c>"},
        {"<sheets xmlns=" + main + " xmlns:rel=" + relationships + "><sheet rel:id='a' other:name='b'/></sheets>",
         "<sheets><sheet s:name=b r:id=a></s:sheet></s:sheets>"},
    };
    for (const auto& [markup, events] : cases) {
        EventLog receiver;
        Testing::Bytes bytes = Testing::BytesOf(markup);
        ParseXmlPart(receiver, bytes);
        EXPECT_EQ(receiver.log, events) << markup;
    }
}

TEST(Bridge, TheNamespacesInForceCountAgainstTheCeiling) {
    std::string markup = "<a";
    for (int i = 0; i < 1000; ++i)
        markup += " xmlns:p" + std::to_string(i) + "='urn:" + std::to_string(i) + "'";
    Testing::Bytes bytes = Testing::BytesOf(markup + "/>");
    ::Parsers::DOMParser parser;
    const ::Parsers::Element& element = *::Parsers::AsElement(parser.Parse(bytes)->FirstChild());

    // With the highest possible ceiling nothing is refused, and the distance from SIZE_MAX is the
    // amount charged so far.
    MemoryCeiling ceiling(SIZE_MAX);
    DOM::NamespaceScope scope(ceiling);
    scope.Enter(element);
    // At least each prefix and the binding that it hides.
    const std::size_t held = SIZE_MAX - ceiling.Left();
    EXPECT_GT(held, 1000 * 2 * sizeof(std::u16string_view));
    scope.Leave(element);
    EXPECT_LT(SIZE_MAX - ceiling.Left(), held);

    // Half of what the same element needed before, so entering it must run out and throw.
    MemoryCeiling small(held / 2);
    DOM::NamespaceScope tooMany(small);
    EXPECT_THROW(tooMany.Enter(element), int);
}

TEST(Bridge, ATreeMergesNeighbouringTextsAndRefusesCycles) {
    Arena arena;
    DOM::Element outer(DOM::ElementId::T, DOM::NamespaceId::Unknown, {});
    // Copied while outer is still empty, so the two share no children.
    DOM::Element inner = outer;
    DOM::TextNode texts[] = {DOM::TextNode(u"a"), DOM::TextNode(u"b"), DOM::TextNode(u"c"), DOM::TextNode(u"d")};
    DOM::Node::AppendChild(texts[0], &outer, arena);
    DOM::Node::AppendChild(texts[1], &outer, arena);
    DOM::Node::AppendChild(inner, &outer, arena);
    DOM::Node::AppendChild(texts[2], &inner, arena);
    DOM::Node::AppendChild(texts[3], &outer, arena);
    // Both this call and the next would close a circle, outer being the parent of inner, and must
    // change nothing. A parent set on outer would show in the last check.
    DOM::Node::AppendChild(outer, &inner, arena);
    DOM::Node::AppendChild(inner, &inner, arena);
    std::u16string scratch;
    // The texts a and b have become one node, which with c inside inner and d after it makes
    // three.
    EXPECT_EQ(outer.CollectTextNodes().size(), 3U);
    EXPECT_EQ(std::u16string(outer.TextContent(scratch)), u"abcd");
    EXPECT_EQ(outer.Parent(), nullptr);
}

}  // namespace
}  // namespace QuorvaneFilters::Import::Parsers
