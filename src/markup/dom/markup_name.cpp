/*
 * Turns a written name into a MarkupName and keeps a bounded hash table of the results. Intern in
 * the header tests one slot and comes here when that fails. InternNear then searches from that
 * slot on, and MakeName splits the name, if the pool splits names, before it looks up the local
 * part.
 */
#include "markup/dom/markup_name.h"

namespace Parsers {
namespace {

/// Where the segment starts that ends at `end`.
std::size_t SegmentStart(std::u16string_view name, std::size_t end) {
    const std::size_t colon = name.substr(0, end).rfind(u':');
    return colon == std::u16string_view::npos || colon == 0 ? 0 : colon + 1;
}

void Split(MarkupName& name) {
    // For a:b:c, localStart is 4 and prefixStart is 2, which gives local c, prefix b and qualified
    // b:c. In a::b the prefix is empty, so qualified is just b.
    const std::size_t localStart = SegmentStart(name.written, name.written.size());
    if (localStart == 0)
        return;
    const std::size_t prefixStart = SegmentStart(name.written, localStart - 1);
    name.local = name.written.substr(localStart);
    name.prefix = name.written.substr(prefixStart, localStart - 1 - prefixStart);
    name.qualified = name.prefix.empty() ? name.local : name.written.substr(prefixStart);
}

}  // namespace

TagId LookupTagName(std::u16string_view name) {
    return static_cast<TagId>(ElementNameTable.Find(name));
}

AttributeId LookupAttributeName(std::u16string_view name) {
    return static_cast<AttributeId>(AttributeNameTable.Find(name));
}

const MarkupName& NamePool::InternNear(std::size_t firstSlot, std::u16string_view written) {
    constexpr std::size_t kProbes = 4;
    for (std::size_t probe = 0; probe < kProbes; ++probe) {
        const MarkupName*& name = slots[(firstSlot + probe) % kSlotCount];
        if (name == nullptr)
            name = MakeName(written);
        if (name->written == written)
            return *name;
    }
    // The probed slots all hold other names, so the first is overwritten. The displaced name stays
    // in the arena, and references to it remain good.
    slots[firstSlot] = MakeName(written);
    return *slots[firstSlot];
}

const MarkupName* NamePool::MakeName(std::u16string_view written) const {
    MarkupName name{.written = written, .qualified = written, .local = written};
    if (splitsNames)
        Split(name);
    name.tagId = LookupTagName(name.local);
    name.category = CategoryOf(name.tagId);
    name.attributeId = LookupAttributeName(name.local);
    name.declaresNamespace = name.prefix.empty() ? name.attributeId == AttributeId::Xmlns : name.prefix == u"xmlns";
    return arena.Make<MarkupName>(name);
}

}  // namespace Parsers
