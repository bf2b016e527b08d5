/*
 * Writes a node and what lies below it back as markup. WriteMarkup walks the tree and calls
 * MarkupWriter::Open on the way down and Close on the way up; the result of Open tells it whether
 * to descend. Whether the tree belongs to an XML document is found once, before the walk, and
 * decides how void elements and raw text are written.
 */
#include "markup/dom/markup_writer.h"

#include "markup/dom/document.h"
#include "markup/dom/tag_set.h"

namespace Parsers {
namespace {

using enum TagId;

constexpr TagSet kVoidElements = {Area, Base,  Basefont, Bgsound, Br,   Col,   Command, Embed, Frame, Hr,
                                  Img,  Input, Keygen,   Link,    Meta, Param, Source,  Track, Wbr};
constexpr TagSet kRawTextElements = {Iframe, Noembed, Noframes, Plaintext, Script, Style, Xmp};
/// Parsing drops a line feed at the start of these.
constexpr TagSet kLineFeedElements = {Listing, Pre, Textarea};

/// By NamespaceNumber.
constexpr std::u16string_view kNamespaceShortNames[] = {u"html", u"mathml", u"svg", u"xlink", u"xml", u"xmlns"};

// The mode is known only to the document, so this climbs to the root. A detached subtree has no
// Document there and is written by the HTML rules.
bool IsInXmlDocument(const Node& node) {
    const Node* root = &node;
    while (root->Parent() != nullptr)
        root = root->Parent();
    return root->Type() == NodeType::Document && static_cast<const Document*>(root)->mode == ParserMode::Xml;
}

class MarkupWriter {
public:
    MarkupWriter(std::u16string& out, bool inXmlDocument) : out(out), inXmlDocument(inXmlDocument) {}

    /// Writes what stands before the node's children. False when that is all of it.
    bool Open(const Node& node) {
        switch (node.Type()) {
            case NodeType::Element:
                return WriteStartTag(*AsElement(&node));
            case NodeType::Text:
                WriteText(*AsText(&node));
                break;
            case NodeType::Comment:
                out.append(u"<!--").append(static_cast<const Comment&>(node).Data()).append(u"-->");
                break;
            case NodeType::DocumentType:
                out.append(u"<!DOCTYPE ").append(node.Name()).append(u">");
                break;
            case NodeType::Document:
            case NodeType::Marker:
                // These have no markup of their own. For a document the walk still goes on to its
                // children, and Close later writes nothing for it.
                return true;
        }
        return false;
    }

    void Close(const Node& node) {
        if (const Element* element = AsElement(&node)) {
            out += u"</";
            WriteName(element->FullName(), element->namespaceNumber);
            out += u'>';
        }
    }

private:
    void WriteName(const MarkupName& name, NamespaceNumber number) {
        // Relies on the order of NamespaceNumber: XLink, Xml and Xmlns come last, so None, with
        // its -1, never becomes an index. An unprefixed href with number XLink is written as
        // xlink:href; a name that has its own prefix keeps that one.
        if (name.prefix.empty() && number >= NamespaceNumber::XLink)
            out.append(kNamespaceShortNames[static_cast<std::size_t>(number)]).append(u":");
        out += name.qualified;
    }

    bool WriteStartTag(const Element& element) {
        out += u'<';
        WriteName(element.FullName(), element.namespaceNumber);
        for (const BasicAttribute& attribute : element.Attributes()) {
            out += u' ';
            WriteName(attribute.FullName(), attribute.FullName().namespaceNumber);
            out.append(u"=\"").append(EscapeMarkupText(attribute.Value(), EscapeMode::Attribute)).append(u"\"");
        }
        out += element.IsEmptyElementTag() ? u"/>" : u">";
        // In XML an element of a void name may have children, and one without them is read back as empty only with
        // its end tag: a start tag alone would take in what follows.
        if (element.IsEmptyElementTag() ||
            (!inXmlDocument && kVoidElements.Contains(element.TagId()) && !element.HasChildren()))
            return false;
        // Stands in for the line feed that parsing drops. Without it, content that itself begins
        // with a line feed would lose it when read back.
        if (kLineFeedElements.Contains(element.TagId()))
            out += u'\n';
        return true;
    }

    void WriteText(const TextNode& text) {
        const Element* const parent = AsElement(text.Parent());
        // HTML reads the content of these elements without decoding character references, so
        // escaping would change a script or style. XML has no such elements, and there their text
        // is escaped like any other.
        if (!inXmlDocument && parent != nullptr && kRawTextElements.Contains(parent->TagId()))
            out += text.Data();
        else
            out += EscapeMarkupText(text.Data(), EscapeMode::Text);
    }

    std::u16string& out;
    bool inXmlDocument;
};

}  // namespace

std::u16string EscapeMarkupText(std::u16string_view text, EscapeMode mode) {
    constexpr char16_t kNoBreakSpace = 0xA0;
    std::u16string escaped;
    for (const char16_t unit : text) {
        // An ampersand is escaped even where it already seems to begin a reference, so text that
        // spells out a reference is read back as that text and not as the character.
        if (unit == u'&')
            escaped += u"&amp;";
        else if (unit == kNoBreakSpace)
            escaped += u"&#160;";
        else if (unit == u'<' && mode == EscapeMode::Text)
            escaped += u"&lt;";
        else if (unit == u'>' && mode == EscapeMode::Text)
            escaped += u"&gt;";
        else if (unit == u'"' && mode == EscapeMode::Attribute)
            escaped += u"&quot;";
        else
            escaped += unit;
    }
    return escaped;
}

// Walks with two pointers instead of recursion, so the depth of the tree costs no call stack.
// `open` is the innermost node whose end is still to be written, `child` the next node to write
// inside it; a null `child` means that `open` is finished. The skip flag is tested on descendants,
// not on the starting node.
void Node::WriteMarkup(std::u16string& out) const {
    MarkupWriter writer(out, IsInXmlDocument(*this));
    if (!writer.Open(*this))
        return;
    const Node* open = this;
    const Node* child = FirstNotSkipped(FirstChild());
    while (child != nullptr || open != this) {
        if (child == nullptr) {
            writer.Close(*open);
            // The sibling must be fetched before `open` moves up, since it follows the node just
            // closed.
            child = FirstNotSkipped(open->NextSibling());
            open = open->Parent();
        } else if (writer.Open(*child)) {
            open = child;
            child = FirstNotSkipped(open->FirstChild());
        } else {
            child = FirstNotSkipped(child->NextSibling());
        }
    }
    writer.Close(*this);
}

}  // namespace Parsers
