/*
 * Runs HTML markup through BuildTree and compares the tree, written out by Outline, and the error
 * codes with the expected text. The tables of cases go through Check, which makes a new document
 * and error log for each row, so rows do not affect one another. CheckBody narrows the comparison
 * to the content of the body, which keeps rows short where the elements around it are of no
 * interest. The tests on endless handling and on quirks mode call BuildTree directly, because they
 * look at something other than a full outline.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/markup_trees.h"

namespace Parsers {
namespace {

using namespace QuorvaneFilters::Testing;
using namespace std::string_view_literals;

struct Case {
    std::u16string_view markup;
    std::string_view outline;
    // Left out, it still counts: the row then requires that no error at all is reported.
    std::string_view errors = {};
};

/// The outlines are of the whole document or, `bodyOnly`, of the body's content.
void Check(bool bodyOnly, std::initializer_list<Case> cases, InsertionMode afterComment = InsertionMode::Initial) {
    for (const auto& [markup, outline, errors] : cases) {
        Document document(ParserMode::Html);
        ErrorLog log;
        BuildTree(document, markup, log, afterComment);
        // Body() is dereferenced here, so rows compared by the body alone must lead to a document
        // that has one.
        EXPECT_EQ(bodyOnly ? Outline(*document.Body()) : Outline(document), outline) << Visible(markup);
        EXPECT_EQ(log.codes, errors) << Visible(markup);
    }
}

void CheckBody(std::initializer_list<Case> cases) {
    Check(true, cases);
}

// A repeated html or body tag only adds attributes that are missing: b stays 1 while a=2 and c=2
// are taken over. Comments go where the parser stands: after the end of body, a is put under html,
// and after the end of html, b is put under the document. Text that follows returns to the body,
// and so does the comment c after it.
TEST(HtmlTree, ImpliesHtmlHeadAndBodyAroundWhatIsThere) {
    Check(false, {
                     {u" x", "html(head body('x'))"},
                     {u"<!doctype html><!doctype a></a><!--c--><html></a><head> </a><head><meta/></head></a> <body>",
                      "!html #c html(head(' ' meta) ' ' body)", "110 111 113 115 114 121"},
                     {u"<title>a<b></title><style>&lt;</style><script>c",
                      "html(head(title('a<b>') style('&lt;') script('c')) body)", "152"},
                     {u"<noscript><link></p>x", "html(head(noscript(link)) body('x'))", "117 117"},
                     {u"</head><title>t</title><p>", "html(head(title('t')) body(p))", "119"},
                     {u"<html b=1><body b=1><html a=2 b=2><body c=2 a=2 b=2>", "html[a=2 b=1](head body[a=2 b=1 c=2])",
                      "126 127"},
                     {u"</body><!--a--></html><!--b--> x<!--c-->", "html(head body(' x' #c) #a) #b", "189"},
                     {u"</body><p></html><!--a-->", "html(head body(p(#a)))", "182 150"},
                 });
}

// A div closes an open p, so the end tag of p that comes later finds none and makes an empty one.
// The end tag of h1 closes an open h2 as well. In the form row, the inner form tag is ignored and
// the first end tag ends the form while its div is still open, so 'a' goes into the div and 'b'
// beside the form. One line end directly after pre or textarea is dropped, and a second one is
// kept.
TEST(HtmlTree, AppliesTheRulesOfTheBody) {
    CheckBody({
        {u"<p>a<div>b</div></p>", "p('a') div('b') p", "144"},
        {u"<ul><li>a<div><li><ol><li></ol></ul><dt><dd><dt>", "ul(li('a' div) li(ol(li))) dt dd dt", "141"},
        {u"<h1><h2></h1><h1><div><h2></h1>a</div></h1></h3>", "h1 h2 h1(div(h2 'a'))", "129 148 148 147"},
        {u"<form><div><form></form>a</div>b</form>", "form(div('a')) 'b'", "130 143 142"},
        {u"<pre>\n\na</pre><textarea>\n<b></textarea><xmp><b></xmp>", "pre('{a}a') textarea('<b>') xmp('<b>')"},
        {u"<button><button></button><option><option></option>", "button button option option", "132"},
        {u"<br/><image><hr><param><span/></span>", "br img hr param span", "134 109"},
        {u"a</br><td><isindex><frameset>\0b</li></div>"sv, "'ab'", "149 136 123 11 125 145 140"},
        {u"<ruby><rt><rp></ruby><ruby><span><rt>", "ruby(rt rp) ruby(span) rt", "135 124"},
        {u"<plaintext></plaintext>", "plaintext('</plaintext>')", "124"},
    });
}

// Formatting elements closed too early are made again, with their attributes, around what follows:
// in the first row '3' gets an i of its own. At most three equal ones are reopened. In the row
// with five b tags, four are plain and one has the attribute a, so the oldest plain one is left
// out and x sits in four elements instead of five. An end tag also ends the reopening, which is
// why x stands alone after p(b).
TEST(HtmlTree, CarriesFormattingAcrossMisnestedTags) {
    CheckBody({
        {u"<b>1<i>2</b>3</i>", "b('1' i('2')) i('3')", "196"},
        {u"<b a=1>1<p>2</b>3", "b[a=1]('1') p(b[a=1]('2') '3')", "196"},
        {u"<a><b><span><p></a>x", "a(b(span)) b(p(a 'x'))", "196 124"},
        {u"<a>1<a>2</a><nobr><nobr></nobr>", "a('1') a('2') nobr nobr", "131 133"},
        {u"<p><b><b><b a><b><b></p>x", "p(b(b(b[a=](b(b))))) b(b[a=](b(b('x'))))", "141 124"},
        {u"<b><object><i></b></object>x</b>", "b(object(i) 'x')", "150 141"},
        {u"<p><b></p></b>x", "p(b) 'x'", "141 194"},
        {u"<b><table></b></table></b>", "b(table)", "153 195"},
        {u"<table><a>1<p>2</a>3</table>", "a('1') p(a('2') '3') table", "153 153 153 153 153 196 153"},
    });
}

// Missing colgroup, tbody and tr elements are filled in. Text and elements that do not belong in a
// table go in front of it, where b and c join the a already there to form the single text 'abc';
// blanks stay inside. A hidden input may stay too, whatever the case of its type. The last two
// rows differ by the doctype alone: without it the table stays in the open p, with it the p is
// closed first.
TEST(HtmlTree, CompletesTablesAndMovesStrayContentBeforeThem) {
    CheckBody({
        {u"<table><caption>a<col><td>b<th>c<tr><tfoot></table>d",
         "table(caption('a') colgroup(col) tbody(tr(td('b') th('c')) tr) tfoot) 'd'", "164"},
        {u"<table> <tr> <td></td> <td></table>", "table(' ' tbody(tr(' ' td ' ' td)))"},
        {u"a<table>b<tr>c<br></table>", "'abc' br table(tbody(tr))", "153 153 153"},
        {u"<table><input type=HIDDEN><input><form><table>", "input table(input[type=HIDDEN] form) table",
         "157 153 158 156 155"},
        {u"<table><tr><td><table></table>a</th></thead></body></tr></td></thead></tbody></tr></table>",
         "table(tbody(tr(td(table 'a'))))", "169 171 170 166 165"},
        {u"<p><table></table>", "p(table)"},
        {u"<!doctype html><p><table></table>", "p table"},
    });
}

// Tags such as b are dropped inside a select while their text is kept. An input closes the select
// and lands behind it, and a second select tag merely closes the first. Within a table cell, a new
// td closes the select and opens the next cell.
TEST(HtmlTree, KeepsASelectToItsOptions) {
    CheckBody({
        {u"<select><optgroup><option>a<option><b>c</optgroup></option><input>",
         "select(optgroup(option('a') option('c'))) input", "175 179 177"},
        {u"<select><select>a", "select 'a'", "176"},
        {u"<table><tr><td><select></thead><td><select></table>", "table(tbody(tr(td(select) td(select))))",
         "181 180 181"},
    });
}

// Inside svg, desc takes HTML content, so its p is an HTML element. A font tag without attributes
// remains an SVG element, whereas one with size leaves the svg altogether. An annotation-xml holds
// HTML if its encoding says so, in upper or lower case.
TEST(HtmlTree, EntersAndLeavesForeignContent) {
    CheckBody({
        {u"<svg xlink:href=a><g/><![CDATA[<]]><desc><p></p></desc><font></font><font size><p>",
         "svg@svg[href=a](svg@g '<' svg@desc(p) svg@font) font[size=](p)", "33 192 124"},
        {u"<math definitionurl=a><mi><b></b><mglyph/></mi></math>",
         "math@math[definitionURL=a](math@mi(b math@mglyph))"},
        {u"<math><annotation-xml encoding=TEXT/html><a></a></math>",
         "math@math(math@annotation-xml[encoding=TEXT/html](a))", "193"},
        {u"<div><math><annotation-xml><svg/></annotation-xml></div>", "div(math@math(math@annotation-xml(svg@svg)))",
         "193 141"},
    });
}

TEST(HtmlTree, IgnoresATokenThatWouldBeHandedRoundForEver) {
    // The SVG elements pass for the parts of a table that is not there.
    for (const std::u16string_view markup :
         {u"<svg><td><desc><select></select><tr></table>", u"<svg><tr><desc><select></select></table><caption>"}) {
        Document document(ParserMode::Html);
        ErrorLog errors;
        // Returning from this call is the main thing tested; a token handed round without end
        // would hang here.
        BuildTree(document, markup, errors);
        EXPECT_EQ(Outline(document).find("caption"), std::string::npos);
    }
    // The outline covers the whole document because this tree has a frameset in place of a body.
    Check(false,
          {{u"<html><!----><frameset><noframes> a<frame/></frameset><noframes></html><noframes><!--b-->",
            "html(# frameset(' ' frame)) #b", "186 186 187 190"}},
          InsertionMode::InFrameset);
}

// Quirks mode and error 197 are decided separately: XHTML 1.1 without its system identifier
// reports the error but sets no quirks. HTML 4.01 Transitional means quirks only while the system
// identifier is missing; even 'x' is enough to avoid it. The public identifier 'HTML' has to match
// in full, as 'HTML5' shows.
TEST(HtmlTree, DoctypeDecidesQuirksMode) {
    const struct {
        std::u16string_view doctype;
        bool quirks, conforms;
    } cases[] = {
        {u"HTML", false, true},
        {u"html SYSTEM 'about:legacy-compat'", false, true},
        {u"html5", true, false},
        {u"html PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN' 'x'", true, false},
        {u"html PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN'", true, false},
        {u"html PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN' 'x'", false, false},
        {u"html PUBLIC 'HTML'", true, false},
        {u"html PUBLIC 'HTML5'", false, false},
        {u"html PUBLIC '-//W3C//DTD HTML 4.01//EN'", false, true},
        {u"html PUBLIC '-//W3C//DTD XHTML 1.1//EN'", false, false},
        {u"html PUBLIC '-//W3C//DTD XHTML 1.1//EN' 'http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd'", false, true},
        {u"html SYSTEM 'http://www.IBM.com/data/dtd/v11/ibmxhtml1-transitional.dtd'", true, false},
    };
    for (const auto& [doctype, quirks, conforms] : cases) {
        const std::u16string markup = std::u16string(u"<!DOCTYPE ").append(doctype).append(u">");
        Document document(ParserMode::Html);
        ErrorLog errors;
        BuildTree(document, markup, errors);
        EXPECT_EQ(document.quirksMode == QuirksMode::Quirks, quirks) << Visible(doctype);
        EXPECT_EQ(errors.codes, conforms ? "" : "197") << Visible(doctype);
    }
}

}  // namespace
}  // namespace Parsers
