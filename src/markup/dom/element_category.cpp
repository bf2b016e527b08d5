/*
 * Answers which parsing category a known element belongs to by testing its id against sets built
 * at compile time. NamePool::MakeName asks once for each name it makes and stores the answer in
 * the MarkupName, so Element::Category() is a plain read.
 */
#include "markup/dom/element_category.h"

#include "markup/dom/tag_set.h"

namespace Parsers {
namespace {

using enum TagId;

// clang-format off
constexpr TagSet kSpecial = {
    Address, AnnotationXml, Applet, Area, Article, Aside, Base, Basefont, Bgsound, Blockquote, Body, Br, Button,
    Caption, Center, Col, Colgroup, Command, Dd, Desc, Details, Dir, Div, Dl, Dt, Embed, Fieldset, Figcaption, Figure,
    Footer, ForeignObject, Form, Frame, Frameset, H1, H2, H3, H4, H5, H6, Head, Header, Hgroup, Hr, Html, Iframe, Image,
    Img, Input, Isindex, Li, Link, Listing, Marquee, Menu, Meta, Mi, Mn, Mo, Ms, Mtext, Nav, Noembed, Noframes,
    Noscript, Object, Ol, P, Param, Plaintext, Pre, Script, Section, Select, Style, Summary, Table, Tbody, Td, Textarea,
    Tfoot, Th, Thead, Title, Tr, Ul, Wbr, Xmp,
};

constexpr TagSet kFormatting = {A, B, Big, Code, Em, Font, I, Nobr, S, Small, Strike, Strong, Tt, U};

constexpr TagSet kOrdinary = {
    Abbr, Acronym, Audio, Bdi, Bdo, Canvas, Cite, Datalist, Del, Dfn, Ins, Kbd, Keygen, Label, Legend, Malignmark, Map,
    Mark, Math, Meter, Mglyph, Optgroup, Option, Output, Progress, Q, Rp, Rt, Ruby, Samp, Source, Span, Sub, Sup, Svg,
    Time, Track, Var, Video,
};
// clang-format on

}  // namespace

// The sets are tried in this order, so an id listed in two of them would take the earlier
// category. TagSet::Contains refuses TagId::Unknown, so that id falls through to None.
ElementCategory CategoryOf(TagId id) {
    if (kSpecial.Contains(id))
        return ElementCategory::Special;
    if (kFormatting.Contains(id))
        return ElementCategory::Formatting;
    return kOrdinary.Contains(id) ? ElementCategory::Ordinary : ElementCategory::None;
}

}  // namespace Parsers
