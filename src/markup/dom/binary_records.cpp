#include "markup/dom/binary_records.h"

#include <algorithm>
#include <cstring>

#include "common/byte_order.h"
#include "markup/dom/document.h"

namespace Parsers {
namespace {

template <QuorvaneFilters::Record T>
void Put(std::uint8_t*& out, T record) {
    std::memcpy(out, &record, sizeof record);
    out += sizeof record;
}

bool IsDeclaration(const BasicAttribute& attribute) {
    return attribute.FullName().declaresNamespace;
}

NodeRecord StartRecord(const Node& node, RecordKind kind, std::size_t size) {
    const bool parentIsDocument = node.Parent() != nullptr && node.Parent()->Type() == NodeType::Document;
    return {.size = static_cast<std::uint32_t>(size), .kind = kind, .parentIsDocument = parentIsDocument};
}

std::size_t SerializeData(const CharacterData& node, RecordKind kind, std::uint8_t* out, StringIndexTable& strings) {
    if (out != nullptr) {
        NodeRecord record = StartRecord(node, kind, sizeof(NodeRecord));
        record.data = strings.InternString(node.Data());
        Put(out, record);
    }
    return sizeof(NodeRecord);
}

void PutLists(const Element& element, std::uint8_t* out, StringIndexTable& strings) {
    for (const Node* child = element.FirstChild(); child != nullptr; child = child->NextSibling())
        Put(out, child->serialIndex);
    for (const BasicAttribute& attribute : element.Attributes())
        Put(out, attribute.serialIndex);
    for (const BasicAttribute& attribute : element.Attributes()) {
        if (!IsDeclaration(attribute))
            continue;
        const std::int32_t prefix = attribute.Prefix().empty() ? kNoString : strings.InternString(attribute.Name());
        Put(out, DeclarationRecord{sizeof(DeclarationRecord), prefix, strings.InternString(attribute.Value())});
    }
}

std::size_t SerializeElement(const Element& element, std::uint8_t* out, StringIndexTable& strings) {
    std::uint32_t children = 0;
    for (const Node* child = element.FirstChild(); child != nullptr; child = child->NextSibling())
        ++children;
    const auto attributes = static_cast<std::uint32_t>(element.Attributes().size());
    const auto declarations = static_cast<std::uint32_t>(std::ranges::count_if(element.Attributes(), IsDeclaration));
    const std::size_t size = sizeof(ElementRecord) + sizeof(std::int32_t) * (std::size_t{children} + attributes) +
                             sizeof(DeclarationRecord) * declarations;
    if (out == nullptr)
        return size;

    NodeRecord node = StartRecord(element, RecordKind::Element, size);
    node.childCount = children;
    node.name = strings.InternString(element.Name());
    node.prefix = strings.InternString(element.Prefix());
    node.namespaceUri = strings.InternString(element.NamespaceUri());
    Put(out, ElementRecord{node, static_cast<std::int32_t>(element.TagId()), attributes, declarations});
    PutLists(element, out, strings);
    return size;
}

}  // namespace

std::int32_t StringIndexTable::InternString(std::u16string_view text) {
    if (text.empty())
        return kNoString;
    if (const auto known = indexes.find(text); known != indexes.end())
        return known->second;
    strings.emplace_back(text);
    return indexes[strings.back()] = static_cast<std::int32_t>(strings.size() - 1);
}

std::size_t Node::Serialize(std::uint8_t* record, StringIndexTable& strings) const {
    switch (nodeType) {
        case NodeType::Element:
        case NodeType::Marker:
            return SerializeElement(static_cast<const Element&>(*this), record, strings);
        case NodeType::Text:
            return SerializeData(static_cast<const TextNode&>(*this), RecordKind::Text, record, strings);
        case NodeType::Comment:
            return SerializeData(static_cast<const Comment&>(*this), RecordKind::Comment, record, strings);
        default:
            throw enDPE::NotSerializable;
    }
}

std::size_t BasicAttribute::Serialize(std::uint8_t* record, StringIndexTable& strings, const Element& owner) const {
    if (record != nullptr) {
        Put(record, AttributeRecord{sizeof(AttributeRecord), static_cast<std::int32_t>(name->attributeId),
                                    strings.InternString(Name()), strings.InternString(Prefix()),
                                    strings.InternString(owner.NamespaceUriOf(*this)), strings.InternString(Value())});
    }
    return sizeof(AttributeRecord);
}

}  // namespace Parsers
