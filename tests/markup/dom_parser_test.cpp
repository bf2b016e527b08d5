/*
 * Feeds XML text to DOMParser and checks the tree, the errors and the limits that come out. Trees
 * are compared as the one-line text that Outline makes of them, and walks as the string of steps
 * that Walk collects from an XmlDocumentReader. The rows of one fixture test go through the same
 * parser one after another, so anything a broken document left behind in it could show up in the
 * next row. Refusals arrive as thrown int codes.
 */
#include "markup/dom_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "markup/tokenizer/tokens.h"
#include "markup/xml_document_reader.h"
#include "qvsheet/qvsheet.h"
#include "support/markup_trees.h"
#include "support/repeated.h"

namespace Parsers {
namespace {

using namespace QuorvaneFilters::Testing;
using namespace std::string_literals;

class XmlParse : public testing::Test {
protected:
    // The markup string is gone once this returns, while callers go on reading the document, so
    // the tree must not point into the bytes it was parsed from.
    Document& Parse(std::string markup) { return *parser.Parse(BytesOf(markup)); }

    void Check(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [markup, outline] : cases)
            EXPECT_EQ(Outline(Parse(markup)), outline) << markup;
    }

    DOMParser parser;
};

// Writes '+' for a node entered and '-' for one left, then its name, or the number of its type
// when the name is empty.
std::string Walk(Node& root) {
    std::string steps;
    XmlDocumentReader reader(root);
    while (const auto step = reader.Next()) {
        steps += step.leaving ? '-' : '+';
        steps += step.node->Name().empty() ? std::to_string(static_cast<int>(step.node->Type()))
                                           : Visible(step.node->Name());
    }
    // A reader that has come to its end must stay there when asked again.
    EXPECT_FALSE(reader.Next());
    return steps;
}

TEST_F(XmlParse, BuildsWellFormedDocuments) {
    Check({
        {"<?xml version='1.0'?>\r\n<x:sheetData><row r='1'><c/> <td></td></row></x:sheetData>\n",
         "x:sheetData(row[r=1](c ' ' td)) '{a}'"},
        {"<!--a--><!DOCTYPE r><r>b<!--c-->d</r><!--e-->", "#a !r r('b' #c 'd') #e"},
        {"<r>a&amp;b&#x1F600;<![CDATA[<&]]]>&c\0d</r>"s, "r('a&b{d83d}{de00}<&]&c{fffd}d')"},
        {"<html><title><b/></title><table>x<p><p/></p></table><col><br/></col></html>",
         "html(title(b) table('x' p(p)) col(br))"},
        {"<r xml:space='a'><t z='1' xml:space='b' lang='c' xml:lang='d'/></r>",
         "r[xml:space=a](t[lang=d space=b z=1])"},
        {"<!--a-->", "#a"},
        {"\xEF\xBB\xBF", ""},
    });
}

// What the end tag of Foo closes depends on the element open inside it. With b inside, both are
// closed and c lands beside Foo; with bar inside, bar alone is closed and baz still goes into Foo;
// with p inside, nothing is closed and c ends up in p. A tag cut off by the end of the input is
// dropped, but an unfinished CDATA section keeps its text.
TEST_F(XmlParse, RecoversFromMalformedOnes) {
    Check({
        {" text<r/>", "'text' r"},
        {"<r><Foo><bar></Foo><baz/></r>", "r(Foo(bar baz))"},
        {"<r><Foo><b></Foo><c/>", "r(Foo(b) c)"},
        {"<r><Foo><p></Foo><c/></r><d/>", "r(Foo(p(c))) d"},
        {"<r><c></col><d></x><e/>", "r(c(d e))"},
        {"<r><a:x><b:x></a:x><c/>", "r(a:x(b:x c))"},
        {"<r><X><q><x><w></x></x><z/>", "r(X(q(x(w))) z)"},
        // A stray end tag is ignored while the paragraph blocks it, and matches once the stack has changed.
        {"<r><p></x></x><x></x></x><y/></p>", "r(p(x y))"},
        {"<r><p></x></x></p></x><z/>", "r(p) z"},
        {"<r>a</body><lost/></html>b", "r('a')"},
        {"<![CDATA[a]]><r><!DOCTYPE a><![CDATA[b]]", "r('b]]')"},
        {"<r><c a='1", "r"},
        {"<!DOCTYPE a><html><r/></html>", "!a"},
        {"<!DOCTYPE a><title><r/></title>", "!a"},
        {"<!DOCTYPE a><body><r/></body>", "!a r"},
    });
}

TEST_F(XmlParse, TellsItsListenersOfErrors) {
    ErrorLog errors;
    parser.AddListener(errors);
    Parse("<r><Foo><p>\n</Foo></p a/><!doctype a>");
    EXPECT_EQ(errors.details, "193@2,2:<Foo> 150@2,2:<Foo> 107@8,2:<p> 108@8,2:<p> 191@22,2 124@0,1");
}

TEST_F(XmlParse, RefusesToNestTooDeep) {
    std::string markup;
    // Counting from 2 to 511 writes 510 tags, which with html and body makes 512 open elements.
    // One more is refused even though it closes itself.
    for (int open = 2; open < 512; ++open)  // The implied html and body count.
        markup += "<a>";
    EXPECT_TRUE(Parse(markup).HasChildren());
    try {
        Parse(markup + "<a/>");
        FAIL();
    } catch (int code) {
        EXPECT_EQ(code, QV_FAILED);
    }
}

TEST_F(XmlParse, SortsManyAttributesAndKeepsTheFirstOfEachName) {
    constexpr int kNames = 3001;
    std::string markup = "<a";
    // As 3001 is prime, i * 1237 % 3001 yields each number below 3001 once in 3001 steps, out of
    // order: 0, 1237, 2474, 710. The second half repeats those names with another value.
    for (int i = 0; i < 2 * kNames; ++i)
        markup.append(" n").append(std::to_string(i * 1237 % kNames)).append(i < kNames ? "=first" : "=second");
    const std::span attributes = AsElement(Parse(markup + ">").FirstChild())->Attributes();
    EXPECT_EQ(attributes.size(), std::size_t{kNames});
    EXPECT_TRUE(std::ranges::is_sorted(attributes, {}, &BasicAttribute::Key));
    EXPECT_EQ(std::ranges::count(attributes, u"first", &BasicAttribute::Value), kNames);
}

TEST_F(XmlParse, RefusesATagOfMoreAttributesThanItMayHave) {
    // Repeated ones count too, though only the first of them is kept.
    const std::string markup = "<a" + Repeated(" b", TagToken::kMaxAttributes);
    EXPECT_EQ(AsElement(Parse(markup + ">").FirstChild())->Attributes().size(), 1U);
    try {
        Parse(markup + " c>");
        FAIL();
    } catch (int code) {
        EXPECT_EQ(code, QV_FAILED);
    }
}

TEST(XmlParseUnderACeiling, TheTagBeingReadCountsAgainstIt) {
    // The tree keeps one of the repeated attributes, but the tag's lists hold them all until it is complete.
    std::string markup = "<a" + Repeated(" b", 100'000) + "/>";
    // 4 MB leaves about 42 bytes for each of the 100,000 attributes, which is too little; 32 MB
    // leaves about 335.
    for (const auto& [megabytes, fits] : {std::pair{4, false}, {32, true}}) {
        QuorvaneFilters::MemoryCeiling ceiling(std::size_t(megabytes) << 20);
        DOMParser parser(&ceiling);
        if (fits)
            EXPECT_NO_THROW(parser.Parse(BytesOf(markup)));
        else
            EXPECT_THROW(parser.Parse(BytesOf(markup)), int);
    }
}

TEST_F(XmlParse, ResolvesNamespacesByTheNearestDeclaration) {
    // Elements with many attributes are searched in another way.
    for (const int extraAttributes : {0, 40}) {
        std::string extra;
        // An even i gives a prefix declaration such as xmlns:0, an odd one a plain attribute such
        // as xmlns1.
        for (int i = 0; i < extraAttributes; ++i)
            extra.append(" xmlns").append(i % 2 == 0 ? ":" : "").append(std::to_string(i));
        std::string markup = "<r xmlns='D' xmlns:x='X'";
        markup.append(extra).append("><x:a><b i='' x:j=''/></x:a><y:c/><d xmlns='' xmlns:xlink='L' y='Y'");
        markup.append(extra).append("><xlink:e/><y:f/></d><x:g xmlns:x='Z'><x:h/></x:g></r>");

        std::u16string found;
        for (XmlDocumentReader reader(Parse(markup)); const auto step = reader.Next();) {
            const Element* const element = AsElement(step.node);
            if (element == nullptr || step.leaving)
                continue;
            found.append(element->Name()).append(element->NamespaceUri());
            for (const BasicAttribute& attribute : element->Attributes().first(element->Name() == u"b" ? 2 : 0))
                found.append(attribute.Name()).append(element->NamespaceUriOf(attribute));
        }
        // Each name is followed by its namespace: r is in D, a in X, b and its attribute i in D, j
        // in X. Nothing follows c, whose prefix y is not declared, nor f, since y='Y' is a plain
        // attribute. The empty xmlns on d clears the default, and inside g the prefix x means Z.
        EXPECT_EQ(Visible(found), "rDaXbDiDjXcdeLfgZhZ") << extraAttributes;
    }
}

TEST_F(XmlParse, ReaderLeavesOnlyWhatCanHaveContentAndWalksOnce) {
    Document& document = Parse("<!DOCTYPE d><r>t<a/><b></b><!--c--></r>");
    EXPECT_EQ(Walk(document), "+5+d-d+r+2+a+b-b+4-r");
    // This walk has a new reader and still finds nothing, so the first one leaves its mark in the
    // tree itself.
    EXPECT_EQ(Walk(document), "");
}

TEST_F(XmlParse, ReaderPassesOverSkippedNodesAndStaysWithinItsRoot) {
    Document& document = Parse("<a/><b></b><c/><d/>");
    document.FirstChild()->skip = document.LastChild()->PreviousSibling()->skip = true;
    EXPECT_EQ(Walk(document), "+5+b-b+d");
    EXPECT_EQ(Walk(*Parse("<a/><b/>").FirstChild()), "+a");
}

}  // namespace
}  // namespace Parsers
