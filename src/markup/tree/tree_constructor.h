#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/non_copyable.h"
#include "markup/dom/document.h"
#include "markup/tokenizer/html_tokenizer.h"
#include "markup/tree/active_formatting_list.h"
#include "markup/tree/attribute_adjuster.h"
#include "markup/tree/insertion_mode.h"
#include "markup/tree/open_element_stack.h"

namespace Parsers {

/// The tree construction stage of the HTML standard, in its edition before the template element and with scripting
/// off. It builds one document.
///
/// In Xml mode the elements made from tags have no namespace number. So once the implied html and body elements stand,
/// all but the end of the input takes the rules for foreign content, and those nest elements by their end tags.
class TreeConstructor final : public TokenReceiver, QuorvaneFilters::NonCopyable {
public:
    /// Use MakeTreeConstructor.
    TreeConstructor(HtmlTokenizer& tokenizer, Document& document);

    void ProcessCharacter(char16_t unit, TextOffset position) override;
    void ProcessCharacters(std::u16string_view run, TextOffset firstPosition) override;
    /// Fails with FilterResult::Failed when more than OpenElementStack::kMaxOpenElements would be open.
    void ProcessToken(Token& token) override;

    Element* CurrentNode() const { return openElements.CurrentNode(); }

    /// The only way into the frameset modes, since a frameset start tag is ignored. There must be a current node.
    void SwitchInsertionMode(InsertionMode newMode) { insertionMode = newMode; }

private:
    using Error = ParseErrorCode;
    using Mode = InsertionMode;

    /// Whether what would go into a table, section or row goes before the table instead.
    enum class Foster : bool { No, Yes };

    struct InsertionPlace {
        Node& parent;
        Node* before = nullptr;
    };

    // tree_constructor.cpp
    bool UseInsertionModeRules(Token& token) const;
    bool CharactersAreForeign() const;
    void ProcessByInsertionMode(Token& token);
    void ProcessCharacterByInsertionMode(char16_t unit, TextOffset position);
    TagToken MakeTagToken(MarkupTokenType type, TagId id, TextOffset position);
    bool ProcessSynthesized(MarkupTokenType type, TagId id, TextOffset position);
    bool ActAsStartTag(TagId id, TextOffset position);
    bool ActAsEndTag(TagId id, TextOffset position);
    void Reprocess(Token& token);
    void ReprocessIn(Mode newMode, Token& token);
    void ReprocessAfterStartTag(TagId id, Token& token);
    void ReprocessAfterEndTag(TagId id, Token& token);
    void ReprocessIf(bool wayMade, Token& token);
    void Report(Error code, const Token& token) const { errors.ReportTokenError(code, token); }
    void Ignore(Error code, Token& token) const;
    bool HandlesCommentOrDoctype(Token& token, Node& commentParent, Error doctypeError);
    void ReportUnlessAtRoot(Error code, const Token& endOfFile) const;

    // element_insertion.cpp
    Element& CreateElementForToken(TagToken& tag, NamespaceNumber number);
    Element& CloneElement(const Element& element);
    InsertionPlace AppropriatePlace(Element& target, Foster foster) const;
    void InsertAndPush(Element& element, Foster foster);
    Element& InsertHtmlElement(Token& tag, Foster foster = Foster::No);
    void InsertVoidElement(Token& tag, Foster foster = Foster::No);
    void InsertForeignElement(TagToken& tag, NamespaceNumber number, Foster foster = Foster::No);
    void PopIfSelfClosing(TagToken& tag);
    void InsertCharacter(char16_t unit, Foster foster = Foster::No);
    void InsertComment(Node& parent, Token& comment);
    void ParseRawTextElement(Token& tag, HtmlTokenizerState state, Foster foster = Foster::No);
    void ReconstructActiveFormattingElements(Foster foster);
    void AddMissingAttributes(TagToken& tag, Element& element);
    void ResetInsertionMode();

    // foreign_content.cpp
    static bool IsMathMlTextIntegrationPoint(const Element& element);
    static bool IsHtmlIntegrationPoint(const Element& element);
    void ProcessInForeignContent(Token& token);
    void ProcessStartTagInForeignContent(TagToken& tag);
    void ProcessEndTagInForeignContent(TagToken& tag);
    void ProcessCharacterInForeignContent(char16_t unit);

    // head_modes.cpp
    void ProcessInitial(Token& token);
    void ProcessDoctypeInInitial(const DoctypeToken& doctype);
    void ProcessBeforeHtml(Token& token);
    void ProcessBeforeHead(Token& token);
    void ProcessInHead(Token& token);
    void ProcessInHeadNoscript(Token& token);
    void ProcessAfterHead(Token& token);
    void ProcessText(Token& token);
    void ProcessCharacterBeforeBody(char16_t unit, TextOffset position);
    void OpenHtmlElement(Element& html);
    void InsertImpliedHtmlElement();
    void InsertImpliedHead(Token& token);
    void InsertImpliedBody(Token& token);
    void CloseHeadAndReprocess(Token& token);
    void InsertScriptElementInHead(Token& tag);

    // in_body_start_tags.cpp
    void ProcessInBody(Token& token, Foster foster = Foster::No);
    void ProcessCharacterInBody(char16_t unit, TextOffset position, Foster foster = Foster::No);
    void ProcessStartTagInBody(TagToken& tag, Foster foster);
    bool HandlesDocumentStartTag(TagToken& tag);
    bool HandlesBlockStartTag(TagToken& tag, Foster foster);
    bool HandlesRawTextStartTag(TagToken& tag, Foster foster);
    bool HandlesUnformattedStartTag(TagToken& tag, Foster foster);
    void ProcessFormattingStartTag(TagToken& tag, Foster foster);
    void ProcessPhrasingStartTag(TagToken& tag, Foster foster);
    void CloseParagraph(const Token& cause);
    void CloseListItem(const TagToken& tag);
    static bool IsHiddenInput(TagToken& tag);

    // in_body_end_tags.cpp
    void ProcessEndTagInBody(TagToken& tag);
    bool CloseElementInScope(TagToken& tag, ScopeKind scope, Error notInScope);
    void CloseElement(const TagToken& tag, Error notCurrent);
    void ProcessParagraphEndTag(TagToken& tag);
    void ProcessFormEndTag(TagToken& tag);
    void ProcessHeadingEndTag(TagToken& tag);
    void ProcessOtherEndTagInBody(TagToken& tag);

    // adoption_agency.cpp
    void RunAdoptionAgency(TagToken& tag);
    bool AdoptOnce(TagToken& tag);
    void Adopt(std::size_t formattingIndex, std::size_t furthestIndex);

    // table_modes.cpp
    void ProcessInTable(Token& token);
    void ProcessStartTagInTable(TagToken& tag);
    void ProcessAnythingElseInTable(Token& token);
    void StartInTableText(char16_t unit);
    void ProcessInTableText(Token& token);
    void ProcessInCaption(Token& token);
    void ProcessInColumnGroup(Token& token);
    void ProcessAnythingElseInColumnGroup(Token& token);
    void ProcessCharacterInColumnGroup(char16_t unit, TextOffset position);
    void ProcessInTableBody(Token& token);
    void ProcessInRow(Token& token);
    void ProcessInCell(Token& token);
    bool CloseCell(TextOffset position);

    // select_modes.cpp
    void ProcessInSelect(Token& token);
    void ProcessStartTagInSelect(TagToken& tag);
    void ProcessEndTagInSelect(TagToken& tag);
    void ProcessCharacterInSelect(char16_t unit, TextOffset position);
    void ProcessInSelectInTable(Token& token);

    // closing_modes.cpp
    void ProcessAfterBody(Token& token);
    void ProcessInFrameset(Token& token);
    void ProcessAfterFrameset(Token& token);
    void ProcessAfterAfterBody(Token& token);
    void ProcessAfterAfterFrameset(Token& token);
    bool HandlesAfterDocument(Token& token);
    void ProcessCharacterAfterBody(char16_t unit, TextOffset position, Error code);
    void ProcessCharacterWithFrameset(char16_t unit, TextOffset position, Error code);

    Document& document;
    Arena& arena;
    HtmlTokenizer& tokenizer;
    const ErrorReporter& errors;
    ParserMode mode;
    Mode insertionMode = Mode::Initial;
    Mode originalInsertionMode = Mode::Initial;
    bool framesetOk = true;
    bool skipsLineFeed = false;  ///< A line feed that comes next is dropped.
    int reprocessDepth = 0;
    Element* headElement = nullptr;
    Element* formElement = nullptr;
    std::u16string pendingTableCharacters;
    AttributeAdjuster adjuster;
    ActiveFormattingList activeFormatting;
    OpenElementStack openElements;

    /// The last end tag in foreign content that was ignored in Xml mode in body, and the state of the stack then.
    /// Ignoring it changed nothing, so the same name is ignored again until the stack changes.
    struct IgnoredEndTag {
        const MarkupName* name = nullptr;
        std::uint64_t stackChanges = 0;
    } lastIgnoredEndTag;
};

/// A constructor that fills the empty `document`, whose arena and mode must be the tokenizer's. The caller adds it to
/// the tokenizer's receivers.
std::unique_ptr<TreeConstructor> MakeTreeConstructor(HtmlTokenizer& tokenizer, Document& document);

}  // namespace Parsers
