#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "markup/dom/markup_name.h"

namespace Parsers {

class Element;
class StringIndexTable;

/// One attribute of a tag or an element. It points at its name and its value, which live as long as the document.
/// Element::NamespaceUriOf gives its namespace.
class BasicAttribute {
public:
    explicit BasicAttribute(const MarkupName& name, std::u16string_view value = {}) : name(&name) { SetValue(value); }

    /// The local name.
    std::u16string_view Name() const { return name->local; }
    std::u16string_view Prefix() const { return name->prefix; }
    std::u16string_view QualifiedName() const { return name->qualified; }
    void CopyQualifiedName(std::u16string& out) const { out = QualifiedName(); }
    const MarkupName& FullName() const { return *name; }

    /// What attributes are ordered and found by. It is the qualified name, except that an adjusted foreign attribute
    /// (xml:space, say) goes by its local name.
    std::u16string_view Key() const { return name->keyedByLocalName ? name->local : name->qualified; }

    std::u16string_view Value() const { return {valueUnits, valueLength}; }
    void SetValue(std::u16string_view value) {
        valueUnits = value.data();
        valueLength = static_cast<std::uint32_t>(value.size());
    }

    bool Equals(const BasicAttribute& other) const {
        return Name() == other.Name() && Value() == other.Value() && Prefix() == other.Prefix();
    }

    /// As Node::Serialize.
    std::size_t Serialize(std::uint8_t* record, StringIndexTable& strings, const Element& owner) const;

private:
    const MarkupName* name;
    const char16_t* valueUnits = nullptr;
    std::uint32_t valueLength = 0;

public:
    std::int32_t serialIndex = -1;  ///< The number of its binary record.
};

}  // namespace Parsers
