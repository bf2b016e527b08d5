// Groups of tags that the rules of more than one insertion mode name.
#pragma once

#include "markup/dom/tag_set.h"
#include "markup/tokenizer/tokens.h"

namespace Parsers {

inline constexpr TagSet kHeadings = {TagId::H1, TagId::H2, TagId::H3, TagId::H4, TagId::H5, TagId::H6};

/// The blocks whose start tag closes a paragraph and whose end tag closes all within them.
inline constexpr TagSet kBlocks = {
    TagId::Address, TagId::Article, TagId::Aside,    TagId::Blockquote, TagId::Center,  TagId::Details, TagId::Dir,
    TagId::Div,     TagId::Dl,      TagId::Fieldset, TagId::Figcaption, TagId::Figure,  TagId::Footer,  TagId::Header,
    TagId::Hgroup,  TagId::Menu,    TagId::Nav,      TagId::Ol,         TagId::Section, TagId::Summary, TagId::Ul};

/// The elements that formatting does not reach into.
inline constexpr TagSet kObjects = {TagId::Applet, TagId::Marquee, TagId::Object};

/// Start tags that take the in-head rules even behind the head.
inline constexpr TagSet kHeadContent = {TagId::Base, TagId::Basefont, TagId::Bgsound, TagId::Link,
                                        TagId::Meta, TagId::Script,   TagId::Style,   TagId::Title};

inline constexpr TagSet kTableCells = {TagId::Td, TagId::Th};
inline constexpr TagSet kTableSections = {TagId::Tbody, TagId::Tfoot, TagId::Thead};
/// The elements whose stray content is foster-parented.
inline constexpr TagSet kTableElements = kTableSections.With({TagId::Table, TagId::Tr});
/// Everything that belongs inside a table.
inline constexpr TagSet kTableParts =
    kTableSections.With({TagId::Caption, TagId::Col, TagId::Colgroup, TagId::Td, TagId::Th, TagId::Tr});

inline TagToken& AsTag(Token& token) {
    return static_cast<TagToken&>(token);
}

/// Unknown for a token of any other type.
inline TagId StartTagId(Token& token) {
    return token.IsStartTag() ? AsTag(token).TagId() : TagId::Unknown;
}

inline TagId EndTagId(Token& token) {
    return token.IsEndTag() ? AsTag(token).TagId() : TagId::Unknown;
}

}  // namespace Parsers
