#include "markup/dom/document.h"

namespace Parsers {
namespace {

Element* FirstChildWithId(const Node& parent, TagId id) {
    for (Node* child = parent.FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (Element* element = AsElement(child); element != nullptr && element->TagId() == id)
            return element;
    }
    return nullptr;
}

}  // namespace

Element* Document::DocumentElement() const {
    return FirstChildWithId(*this, TagId::Html);
}

Element* Document::Body() const {
    const Element* const html = DocumentElement();
    return html != nullptr ? FirstChildWithId(*html, TagId::Body) : nullptr;
}

}  // namespace Parsers
