/*
 * Runs HtmlTokenizer over short inputs and compares a written transcript of its output, along with
 * its error codes, with the expected text. Transcript is the receiver: it turns characters and
 * tokens into one string and switches the tokenizer's state after tags such as title or script, a
 * task that otherwise falls to the tree. Check runs a table of cases in one mode, and
 * CheckBothModes is for input that must read the same as HTML and as XML. Tests of the named
 * references, of error positions and of InputStream follow at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "markup/tokenizer/html_tokenizer.h"
#include "markup/tokenizer/named_references.h"
#include "support/markup_trees.h"

namespace Parsers {
namespace {

using namespace QuorvaneFilters::Testing;
using namespace std::string_view_literals;

/// Writes characters as they are, tokens in brackets and the end as '$'. Enters the text states as a tree would.
class Transcript final : public TokenReceiver {
public:
    // The whole run takes place in the constructor, so the transcript is complete once the object
    // exists. Calls back into the overrides work at this point because the class is final and its
    // members are already set up.
    Transcript(std::u16string_view input, ParserMode mode) : tokenizer(input, mode, arena, {&errors}) {
        tokenizer.AddReceiver(*this);
        tokenizer.Run();
    }

    // Single characters and runs are written alike, so how the tokenizer divides the text does not
    // show.
    void ProcessCharacter(char16_t unit, TextOffset /*position*/) override { text += unit; }
    void ProcessCharacters(std::u16string_view run, TextOffset /*firstPosition*/) override { text += run; }
    void ProcessToken(Token& token) override {
        if (token.IsTag())
            WriteTag(static_cast<TagToken&>(token));
        else if (token.type == MarkupTokenType::Comment)
            text.append(u"[#").append(static_cast<CommentToken&>(token).data.View()).append(u"]");
        else if (token.type == MarkupTokenType::Doctype)
            WriteDoctype(static_cast<DoctypeToken&>(token));
        else
            text += u'$';
    }

    std::u16string text;
    ErrorLog errors;

private:
    void WriteName(const MarkupName& name) {
        text.append(name.prefix).append(name.prefix.empty() ? u"" : u"|").append(name.local);
    }

    void WriteTag(TagToken& tag) {
        text += tag.IsEndTag() ? u"[/" : u"[";
        WriteName(tag.FullName());
        // Attributes appear in the order the tag holds them, which is sorted by name and not that
        // of the input.
        for (const BasicAttribute& attribute : tag.Attributes()) {
            text += u' ';
            WriteName(attribute.FullName());
            text.append(u"=").append(attribute.Value());
        }
        text += tag.selfClosing ? u"/]" : u"]";

        using enum HtmlTokenizerState;
        // This happens while the tokenizer is still delivering the tag, so the text right behind
        // the tag is already read in the new state.
        for (const auto& [id, state] : {std::pair{TagId::Title, Rcdata},
                                        {TagId::Style, RawText},
                                        {TagId::Script, ScriptData},
                                        {TagId::Plaintext, PlainText}}) {
            if (tag.IsStartTag() && tag.TagId() == id)
                tokenizer.SwitchState(state);
        }
    }

    void WriteDoctype(const DoctypeToken& doctype) {
        text.append(u"[!").append(doctype.name.View()).append(u",").append(doctype.publicId.View()).append(u",");
        text.append(doctype.systemId.View()).append(doctype.forceQuirks ? u",quirks]" : u"]");
    }

    // Declared before the tokenizer, which is constructed with it.
    Arena arena;
    HtmlTokenizer tokenizer;
};

struct Case {
    std::u16string_view input;
    std::string_view tokens;
    std::string_view errors = {};
};

void Check(ParserMode mode, std::initializer_list<Case> cases) {
    for (const auto& [input, tokens, errors] : cases) {
        const Transcript transcript(input, mode);
        EXPECT_EQ(Visible(transcript.text), tokens) << Visible(input);
        EXPECT_EQ(transcript.errors.codes, errors) << Visible(input);
    }
}

void CheckBothModes(std::initializer_list<Case> cases) {
    Check(ParserMode::Html, cases);
    Check(ParserMode::Xml, cases);
}

// In the second row the slash belongs to the unquoted value of the repeated b, so the tag does not
// count as closing itself, and the value goes away with the attribute. An end tag without a name
// vanishes.
TEST(Tokenizer, ReadsTagsAndRecoversFromBrokenOnes) {
    CheckBothModes({
        {u"", ""},
        {u"<a z=1 y = '2' x=\"3\n\" w>t</a/>", "[a w= x=3{a} y=2 z=1]t[/a/]$"},
        {u"<a b=1 c b=2/>", "[a b=1 c=]$", "32"},
        {u"<a b=c\"= d=`e f=>", "[a b=c\"= d=`e f=]$", "46 46 41 40"},
        {u"<a =b c' 'd e=''f/g>", "[a 'd= =b= c'= e= f= g=]$", "31 33 37 48 50"},
        {u"\0<a\0 \0\0 \0=\0\0 b='\0'>"sv, "{0}[a{fffd} b={fffd} {fffd}={fffd}{fffd} {fffd}{fffd}=]$",
         "11 16 30 34 36 39 45 43"},
        {u"</><x><:", "[x]<:$", "8 5"},
    });
}

// A single '$' in each row shows that the end is delivered once. Unfinished tags are dropped,
// whereas comments and doctypes are handed over with what they have so far. A zero as the very
// last character is left out without an error.
TEST(Tokenizer, EndsOnceWhereverTheInputIsCutOff) {
    CheckBothModes({
        {u"a\0"sv, "a$"},
        {u"<", "<$", "5"},
        {u"</", "</$", "9"},
        {u"<a", "$", "10"},
        {u"<a ", "$", "29"},
        {u"<a b", "$", "29"},
        {u"<a b ", "$", "35"},
        {u"<a b=", "$", "38"},
        {u"<a b='c", "$", "42"},
        {u"<a b=c", "$", "44"},
        {u"<a b=''", "$", "47"},
        {u"<a/", "$", "49"},
        {u"<!--", "[#]$", "52"},
        {u"<!---", "[#]$", "53"},
        {u"<!--a", "[#a]$", "58"},
        {u"<!--a-", "[#a]$", "60"},
        {u"<!--a--", "[#a]$", "62"},
        {u"<!--a--!", "[#a]$", "65 67"},
        {u"<!doctype", "[!,,,quirks]$", "69"},
        {u"<!doctype a", "[!a,,,quirks]$", "75"},
        {u"<!doctype a public 'b", "[!a,b,,quirks]$", "85"},
        {u"<!doctype a system", "[!a,,,quirks]$", "94"},
        {u"<!doctype a system ''x", "[!a,,]$", "106"},
        {u"<title></titl", "[title]</titl$"},
        {u"<script><!--", "[script]<!--$", "21"},
        {u"<script><!--<script>-", "[script]<!--<script>-$", "25"},
    });
}

// Of several colons in a name the last two parts count: a:b:c becomes prefix b and name c, and
// g::h becomes plain h, which makes the later h=5 a repeat. A colon at the front stays part of the
// name, and i:: with nothing after it is dropped. In XML mode the case of an end tag matters for
// title but not for script.
TEST(Tokenizer, XmlModeKeepsCaseSplitsPrefixesAndDropsBogusComments) {
    Check(ParserMode::Xml,
          {
              {u"<x:Row R=1 x:R=2 xmlns:x=u></x:Row>", "[x|Row R=1 x|R=2 xmlns|x=u][/x|Row]$"},
              {u"<a:b:c :d=1 :e:f=2 g::h=3 i::=4 h=5><x:>", "[b|c :d=1 :e|f=2 h=3][x|]$", "32"},
              {u"<?xml a?><!b></ c><![CDATA[d]]><?", "$", "7 51 6 51 7"},
              {u"<title></TITLE></title><script></SCRIPT>", "[title]</TITLE>[/title][script][/script]$"},
          });
    Check(ParserMode::Html, {
                                {u"<X:Row A:B=C>", "[x:row a:b=C]$", "33"},
                                {u"<?xml a?><!b></\0c><?"sv, "[#?xml a?][#!b][#{fffd}c][#?]$", "7 51 6 7"},
                                {u"<title></TITLE>", "[title][/title]$"},
                            });
}

// The name of a doctype is put in lower case in both modes, unlike tag names, which keep their
// case in XML mode.
TEST(Tokenizer, ReadsCommentsAndDoctypes) {
    CheckBothModes({
        {u"<!-- a-b --><!----><!--><!--->", "[# a-b ][#][#][#]$", "57 54"},
        {u"<!---a--b--!c--!-d--->", "[#-a--b--!c--!-d-]$", "63 65 65 66"},
        {u"<!DOCTYPE HTML PUBLIC 'x' \"y\">", "[!html,x,y]$"},
        {u"<!doctypea public\"x\"'y'>", "[!a,x,y]$", "70 78 91"},
        {u"<!doctype a SYSTEM'\0' >"sv, "[!a,,{fffd}]$", "97 103"},
        {u"<!doctype a PUBLIC><!doctype a b><!doctype >", "[!a,,,quirks][!a,,,quirks][!,,,quirks]$", "80 76 73"},
    });
}

// References are resolved in title but not in style. In a script, a nested script element inside a
// comment hides its own end tag, so the outer script goes on until the next one.
TEST(Tokenizer, TextElementsEndOnlyAtTheirOwnEndTag) {
    CheckBothModes({
        {u"<title>&amp;<b></b>\0</title >"sv, "[title]&<b></b>{fffd}[/title]$", "12"},
        {u"<style>&amp;</ </styles></style/>", "[style]&amp;</ </styles>[/style/]$"},
        {u"<script><!--<script></script>--></script>", "[script]<!--<script></script>-->[/script]$"},
        {u"<script><!--<a></b></script>", "[script]<!--<a></b>[/script]$"},
        {u"<plaintext></plaintext>", "[plaintext]</plaintext>$"},
    });
}

// The longest known name is taken even without a semicolon, so "&notit;" gives the sign ac and
// then "it;". In attribute values that does not happen before a letter or '=', which leaves
// "&copy=1" alone. The number x100000041 is 2^32 + 0x41; cut to 32 bits it would pass for 'A', so
// it has to give fffd.
TEST(Tokenizer, ResolvesCharacterReferences) {
    CheckBothModes({
        {u"&lt;&notin;&NotEqualTilde;&CounterClockwiseContourIntegral;", "<{2209}{2242}{338}{2233}$"},
        {u"&Tab;&NewLine;&Afr;", "{2409}{240a}&Afr;$", "3"},
        {u"&ampx&notit; & &&a", "&x{ac}it; & &&a$", "3 3"},
        {u"<a b='&ampx&copy=1&amp &lt;&' c=&gt;&>", "[a b=&ampx&copy=1& <& c=>&]$", "3"},
        {u"&#65;&#X41;&#x41&#;&#xg", "AAA&#;&#xg$", "1 0 0"},
        {u"&#0;&#13;&#x80;&#x9F;&#x8D;&#xD800;", "{fffd}{d}{20ac}{178}{8d}{d800}$", "2 2 2 2"},
        {u"&#x10000;<a b=&#1114111;>", "{d800}{dc00}[a b={dbff}{dfff}]$"},
        {u"&#x110000;&#x100000041;&#99999999999999999999;", "{fffd}{fffd}{fffd}$", "2 2 2"},
    });
}

TEST(Tokenizer, FindsEveryNamedReference) {
    EXPECT_EQ(NamedReferenceTable.size(), 2098U);
    // Comparing addresses shows that the lookup finds this very entry and not another with the
    // same name.
    for (const NamedReference& reference : NamedReferenceTable)
        ASSERT_EQ(LookupNamedReference(reference.name), &reference) << Visible(reference.name);
}

// A reference missing its semicolon is placed at its last letter, so "amp" stands at column 7. An
// unknown one is placed at its ampersand, column 18, with the first five characters after it as
// the detail.
TEST(Tokenizer, ErrorsCarryTheirPlaceAndTheirCause) {
    EXPECT_EQ(Transcript(u"<\n<a b\n b>&amp &nothere;&unknown;", ParserMode::Xml).errors.details,
              "5@2,1:{a} 32@2,3:b 3@7,3:amp 3@12,3:not 3@18,3:<unkno>");
    // Repeated attributes are told of when their tag is complete, in the order of the text.
    EXPECT_EQ(Transcript(u"<a c b c=1 b>", ParserMode::Xml).errors.details, "32@8,1:c 32@12,1:b");
}

TEST(InputStream, StepsBackOverLineEndsAndReadsTheEndAgain) {
    InputStream stream(u"a\nb");
    EXPECT_EQ(Visible(stream.Consume(5)), "a{a}b");
    // Positions are column and line of the last character read, so a line end still belongs to the
    // line it closes. Stepping back at the start changes nothing, as the repeated 0,1 shows.
    for (const SourcePosition position : {SourcePosition{1, 2}, {2, 1}, {1, 1}, {0, 1}, {0, 1}}) {
        EXPECT_EQ(stream.Position(), position);
        stream.Unconsume();
    }
    stream.Consume(3);
    // Reads the end itself, which then counts as consumed until it is stepped back over.
    stream.Advance();
    EXPECT_FALSE(stream.HasInput());
    stream.Unconsume();
    EXPECT_TRUE(stream.HasInput() && stream.AtEnd());
}

}  // namespace
}  // namespace Parsers
