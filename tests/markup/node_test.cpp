/*
 * Builds small trees by hand from an Arena and a NamePool, without parsing, to check the links
 * between nodes, the merging of text and the order of attributes. The last test does parse, since
 * it reads the numbers that a table cell takes from its attributes. Outline again turns a tree
 * into text for comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "markup/dom_parser.h"
#include "support/markup_trees.h"

namespace Parsers {
namespace {

using namespace QuorvaneFilters::Testing;

class Nodes : public testing::Test {
protected:
    Element& Make(std::u16string_view name) { return *arena.Make<Element>(SourceTag{names.Intern(name)}); }
    TextNode& Text(std::u16string_view text) { return *arena.Make<TextNode>(text); }

    Arena arena;
    // Built from the arena, so it has to be declared after it.
    NamePool names{arena, ParserMode::Xml};
};

// Text put next to text joins it: '1' and "2" before b become '12', "3" and "4" after it '34'.
// Moving children merges as well, so the '0' already in a and the '12' that arrives give '012'.
TEST_F(Nodes, ChildrenAreLinkedBothWaysAndTextMerges) {
    Element& parent = Make(u"p");
    Element& a = Make(u"a");
    Element& b = Make(u"b");
    parent.AppendChild(arena, b);
    parent.InsertBefore(arena, a, &b);
    parent.InsertTextBefore(arena, u'1', &b);
    parent.InsertBefore(arena, Text(u"2"), &b);
    parent.AppendText(arena, u"3");
    parent.AppendChild(arena, Text(u"4"));
    EXPECT_EQ(Outline(parent), "a '12' b '34'");
    EXPECT_EQ(a.PreviousSibling(), nullptr);

    EXPECT_EQ(parent.RemoveChild(a), &a);
    parent.RemoveChild(*parent.LastChild());
    EXPECT_EQ(parent.LastChild(), &b);
    EXPECT_EQ(b.PreviousSibling(), parent.FirstChild());

    a.AppendText(arena, u'0');
    parent.MoveChildrenTo(arena, a);
    EXPECT_EQ(Outline(a), "'012' b");
    EXPECT_FALSE(parent.HasChildren());
}

// Refused changes throw nothing and leave the tree as it was. They cover a node placed inside
// itself or its own descendant, a reference node that is only a grandchild, and children given to
// a text node.
TEST_F(Nodes, ChangesThatWouldBreakTheTreeAreRefused) {
    Element& top = Make(u"top");
    Element& child = Make(u"child");
    TextNode& text = Text(u"t");
    top.AppendChild(arena, child);
    child.AppendChild(arena, text);

    child.AppendChild(arena, top);
    top.AppendChild(arena, top);
    top.InsertBefore(arena, Make(u"x"), &text);
    text.AppendChild(arena, Make(u"x"));
    top.MoveChildrenTo(arena, child);
    child.MoveChildrenTo(arena, text);
    EXPECT_EQ(top.RemoveChild(text), nullptr);
    EXPECT_EQ(Outline(top), "child('t')");
}

TEST_F(Nodes, SettingAnAttributeKeepsTheOrderAndSparesCopies) {
    Element& element = Make(u"e");
    for (const auto* name : {u"d", u"x:b", u"a", u"c", u"b", u"a"})
        element.SetAttribute(arena, BasicAttribute(names.Intern(name), u"1"));
    // Made from the source of the first element, it starts with equal attributes; the change of c
    // to 2 below must not reach it.
    Element& copy = *arena.Make<Element>(element.Source());
    EXPECT_TRUE(copy.EqualsForFormatting(element));

    element.SetAttribute(arena, BasicAttribute(names.Intern(u"c"), u"2"));
    EXPECT_FALSE(copy.EqualsForFormatting(element));
    Element& parent = Make(u"p");
    parent.AppendChild(arena, element);
    parent.AppendChild(arena, copy);
    EXPECT_EQ(Outline(parent), "e[a=1 b=1 c=2 d=1 x:b=1] e[a=1 b=1 c=1 d=1 x:b=1]");
}

// A span that is zero, empty or followed by other characters falls back to 1. 4294967298 is 2^32 +
// 2 and must stop at the largest value instead of wrapping round to 2. The width counts only as a
// number with a percent sign, otherwise it is -1.
TEST(TableCellElement, ReadsOnlyPlainNumbers) {
    const std::pair<std::string, std::tuple<std::uint32_t, std::uint32_t, std::int32_t>> cases[] = {
        {"<td colspan=3 rowspan=4 width=50%>", {3, 4, 50}},
        {"<th colspan=0 rowspan=3a width=50>", {1, 1, -1}},
        {"<td colspan=4294967298 rowspan width=%>", {UINT32_MAX, 1, -1}},
    };
    for (auto [markup, expected] : cases) {
        DOMParser parser;
        const auto& cell = static_cast<TableCellElement&>(*parser.Parse(BytesOf(markup))->FirstChild());
        EXPECT_EQ(std::tuple(cell.colSpan, cell.rowSpan, cell.widthPercent), expected) << markup;
    }
}

}  // namespace
}  // namespace Parsers
