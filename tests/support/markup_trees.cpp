/*
 * Parses markup for a test and writes the outcome as short strings. BuildTree runs the tokenizer,
 * which feeds the tree constructor and reports errors to an ErrorLog. Outline then walks the
 * finished tree, with Outline and OutlineOf calling each other once per level. Text from the
 * document goes through Visible, so the strings stay printable ASCII whatever was parsed.
 */
#include "support/markup_trees.h"

#include <charconv>
#include <utility>

#include "markup/tree/tree_constructor.h"

namespace QuorvaneFilters::Testing {

using namespace Parsers;

namespace {

void AppendWord(std::string& list, const std::string& word) {
    list.append(list.empty() ? "" : " ").append(word);
}

// An SVG element g with the attribute a=1 and the text t inside becomes svg@g[a=1]('t'). Brackets
// and parentheses are left out when there is nothing to put in them, and elements of other
// namespaces get no prefix.
std::string OutlineOf(const Element& element) {
    std::string text = element.namespaceNumber == NamespaceNumber::Svg      ? "svg@"
                       : element.namespaceNumber == NamespaceNumber::MathMl ? "math@"
                                                                            : "";
    text += Visible(element.FullName().qualified);
    std::string attributes;
    for (const BasicAttribute& attribute : element.Attributes())
        AppendWord(attributes, Visible(attribute.Key()) + "=" + Visible(attribute.Value()));
    if (!attributes.empty())
        text.append("[").append(attributes).append("]");
    if (element.HasChildren())
        text.append("(").append(Outline(element)).append(")");
    return text;
}

// Lets a test reach an insertion mode without writing the markup that would lead there: a comment
// in the text marks the place. Characters pass without effect.
class ModeSwitch final : public TokenReceiver {
public:
    ModeSwitch(TreeConstructor& constructor, InsertionMode mode) : constructor(constructor), mode(mode) {}

    void ProcessCharacter(char16_t /*unit*/, TextOffset /*position*/) override {}
    void ProcessCharacters(std::u16string_view /*run*/, TextOffset /*firstPosition*/) override {}
    void ProcessToken(Token& token) override {
        // A comment that arrives while the constructor has no current node does not switch. Each
        // later one does, so a second comment sets the same mode again.
        if (token.type == MarkupTokenType::Comment && mode != InsertionMode::Initial && constructor.CurrentNode())
            constructor.SwitchInsertionMode(mode);
    }

private:
    TreeConstructor& constructor;
    InsertionMode mode;
};

}  // namespace

// The span looks into the string itself: writes change it, and resizing or destroying the string
// leaves the span dangling.
std::span<std::uint8_t> BytesOf(std::string& text) {
    return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

std::string Visible(std::u16string_view text) {
    std::string visible;
    for (const char16_t unit : text) {
        // The test is per UTF-16 unit, so é becomes {e9} and a character outside the basic plane
        // becomes two groups, as in {d83d}{de00}.
        if (unit >= u' ' && unit <= u'~') {
            visible += static_cast<char>(unit);
        } else {
            // Four hex digits hold the largest unit, ffff. to_chars writes no NUL, so the end it
            // returns bounds the append.
            char digits[4];
            visible.append("{").append(digits, std::to_chars(digits, std::end(digits), int{unit}, 16).ptr).append("}");
        }
    }
    return visible;
}

std::string Outline(const Node& parent) {
    std::string list;
    // Siblings are taken in a loop and only children by recursion, so stack use grows with the
    // depth of the tree, not its width.
    for (const Node* node = parent.FirstChild(); node != nullptr; node = node->NextSibling()) {
        if (const Element* element = AsElement(node))
            AppendWord(list, OutlineOf(*element));
        else if (const TextNode* text = AsText(node))
            AppendWord(list, std::string("'").append(Visible(text->Data())).append("'"));
        else if (node->Type() == NodeType::Comment)
            AppendWord(list, std::string("#").append(Visible(static_cast<const Comment*>(node)->Data())));
        else
            AppendWord(list, std::string("!").append(Visible(node->Name())));
    }
    return list;
}

void ErrorLog::OnError(ParseErrorCode code, SourcePosition position) {
    const std::string number = std::to_string(static_cast<std::uint32_t>(code));
    AppendWord(codes, number);
    AppendWord(details, number + "@" + std::to_string(position.column) + "," + std::to_string(position.line));
}

void ErrorLog::OnCharacterError(ParseErrorCode code, char16_t unit, SourcePosition position) {
    OnTextError(code, {&unit, 1}, position);
}

void ErrorLog::OnTextError(ParseErrorCode code, std::u16string_view text, SourcePosition position) {
    OnError(code, position);
    // The cut to 32 units comes before the escaping, so the visible form can still reach 192
    // characters, at six for a unit such as {ffff}.
    details.append(":").append(Visible(text.substr(0, 32)));
}

void ErrorLog::OnTagError(ParseErrorCode code, std::u16string_view name, SourcePosition position) {
    OnError(code, position);
    details.append(":<").append(Visible(name.substr(0, 32))).append(">");
}

void BuildTree(Document& document, std::u16string_view text, ErrorLog& errors, InsertionMode afterComment) {
    // The document's mode is read here, so it must be set before the call.
    HtmlTokenizer tokenizer(text, document.mode, document.Storage(), {&errors});
    const auto constructor = MakeTreeConstructor(tokenizer, document);
    ModeSwitch modeSwitch(*constructor, afterComment);
    tokenizer.AddReceiver(*constructor);
    tokenizer.AddReceiver(modeSwitch);
    tokenizer.Run();
}

}  // namespace QuorvaneFilters::Testing
