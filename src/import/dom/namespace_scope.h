#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "import/dom/namespaces.h"
#include "markup/dom/element.h"

namespace QuorvaneFilters::Import::DOM {

/// The namespace declarations that are in force during a walk of a markup tree. It answers as the elements' own
/// LookupNamespaceUri would, but without going up through hundreds of ancestors for every name.
class NamespaceScope {
public:
    /// Elements must be left in the reverse order of entering.
    void Enter(const ::Parsers::Element& element) {
        for (const ::Parsers::BasicAttribute& attribute : element.Attributes())
            if (attribute.FullName().declaresNamespace)
                Declare(element, attribute);
    }
    void Leave(const ::Parsers::Element& element) {
        for (; !hidden.empty() && hidden.back().by == &element; hidden.pop_back())
            *hidden.back().binding = hidden.back().id;
    }

    /// The empty prefix gives the default namespace.
    NamespaceId Find(std::u16string_view prefix) const {
        if (prefix.empty())
            return defaultNamespace;
        const auto binding = prefixes.find(prefix);
        return binding != prefixes.end() ? binding->second : NamespaceId::Unknown;
    }

private:
    /// What a binding was before an element declared it anew.
    struct HiddenBinding {
        const ::Parsers::Element* by;
        NamespaceId* binding;
        NamespaceId id;
    };

    void Declare(const ::Parsers::Element& element, const ::Parsers::BasicAttribute& declaration) {
        NamespaceId& binding = declaration.Prefix().empty()
                                   ? defaultNamespace
                                   : prefixes.try_emplace(declaration.Name(), NamespaceId::Unknown).first->second;
        hidden.push_back({&element, &binding, binding});
        binding = static_cast<NamespaceId>(NamespaceUriTable.Find(declaration.Value()));
    }

    NamespaceId defaultNamespace = NamespaceId::Unknown;
    std::map<std::u16string_view, NamespaceId> prefixes;
    std::vector<HiddenBinding> hidden;
};

}  // namespace QuorvaneFilters::Import::DOM
