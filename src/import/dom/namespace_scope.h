#pragma once

#include <string_view>

#include "common/memory_ceiling.h"
#include "import/dom/namespaces.h"
#include "markup/dom/element.h"

namespace QuorvaneFilters::Import::DOM {

/// The namespace declarations that are in force during a walk of a markup tree. It answers as the elements' own
/// LookupNamespaceUri would, but without going up through hundreds of ancestors for every name.
///
/// It holds only the declarations of the elements entered and not yet left, and charges them to the ceiling: a tag
/// has a bounded number of attributes, but hundreds of tags can be open. A prefix is found in as many steps as the
/// logarithm of how many are in force.
class NamespaceScope {
public:
    explicit NamespaceScope(MemoryCeiling& ceiling) : prefixes(ceiling), hidden(ceiling) {}

    /// Elements must be left in the reverse order of entering.
    void Enter(const ::Parsers::Element& element) {
        for (const ::Parsers::BasicAttribute& attribute : element.Attributes())
            if (attribute.FullName().declaresNamespace)
                Declare(element, attribute);
    }
    void Leave(const ::Parsers::Element& element) {
        for (; !hidden.empty() && hidden.back().by == &element; hidden.pop_back())
            Restore(hidden.back());
    }

    /// The empty prefix gives the default namespace.
    NamespaceId Find(std::u16string_view prefix) const {
        if (prefix.empty())
            return defaultNamespace;
        const auto binding = prefixes.find(prefix);
        return binding != prefixes.end() ? binding->second : NamespaceId::Unknown;
    }

private:
    using Prefixes = CountedMap<std::u16string_view, NamespaceId>;

    /// What a binding was before an element declared it anew.
    struct HiddenBinding {
        const ::Parsers::Element* by;
        Prefixes::iterator prefix;  ///< The end for the default namespace.
        NamespaceId id;
        bool added;  ///< The prefix was declared nowhere above, so leaving the element forgets it.
    };

    void Declare(const ::Parsers::Element& element, const ::Parsers::BasicAttribute& declaration) {
        const auto id = static_cast<NamespaceId>(NamespaceUriTable.Find(declaration.Value()));
        if (declaration.Prefix().empty()) {
            hidden.push_back({&element, prefixes.end(), defaultNamespace, false});
            defaultNamespace = id;
            return;
        }
        const auto [prefix, added] = prefixes.try_emplace(declaration.Name(), NamespaceId::Unknown);
        hidden.push_back({&element, prefix, prefix->second, added});
        prefix->second = id;
    }

    void Restore(const HiddenBinding& before) {
        if (before.prefix == prefixes.end())
            defaultNamespace = before.id;
        else if (before.added)
            prefixes.erase(before.prefix);
        else
            before.prefix->second = before.id;
    }

    NamespaceId defaultNamespace = NamespaceId::Unknown;
    Prefixes prefixes;
    CountedVector<HiddenBinding> hidden;
};

}  // namespace QuorvaneFilters::Import::DOM
