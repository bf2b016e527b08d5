/*
 * Turns the Relationship children of a relationships part into list entries, and looks entries up
 * by id or by type. AddRelationship checks one element, resolves an internal target against `base`
 * and copies the texts into the workbook's arena before Add stores them. Entries and index keys
 * are views of those copies, so the list is usable only while the workbook's arena lives.
 */
#include "import/parsers/relation_parser.h"

#include <algorithm>

#include "import/parsers/part_names.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

using DOM::AttributeId;

/// The ids are the values of TargetMode.
constexpr NameTable TargetModeTable({u"External", u"Internal"});

std::optional<TargetMode> FindMode(std::u16string_view name) {
    return TargetModeTable.FindAs<TargetMode>(name);
}

std::optional<RelationshipTypeId> FindType(std::u16string_view uri) {
    return RelationshipTypeTable.FindAs<RelationshipTypeId>(uri);
}

}  // namespace

void RelationshipList::Add(const RelationshipEntry& entry) {
    entries.push_back(entry);
    // An id that is already there keeps its position: with "rId1" at 0 and again at 3, Find
    // returns entry 0, while FindOfType can still reach entry 3.
    positionsById.try_emplace(entry.id, entries.size() - 1);
}

const RelationshipEntry* RelationshipList::Find(std::u16string_view id) const {
    const auto position = positionsById.find(id);
    // The pointer leads into the vector, so the next Add may invalidate it.
    return position != positionsById.end() ? &entries[position->second] : nullptr;
}

const RelationshipEntry* RelationshipList::FindOfType(RelationshipTypeId transitional,
                                                      RelationshipTypeId strict) const {
    const auto found = std::ranges::find_if(
        entries, [&](const RelationshipEntry& entry) { return entry.type == transitional || entry.type == strict; });
    return found != entries.end() ? &*found : nullptr;
}

std::u16string_view RelationshipList::FindRelationshipTarget(const DOM::Element& element) const {
    const std::optional<std::u16string_view> id = element.Value(AttributeId::Id, DOM::kOfficeRelationships);
    if (!id)
        return {};
    const RelationshipEntry* entry = Find(*id);
    if (entry == nullptr)
        Fail(FilterResult::Failed);
    return entry->target;
}

void RelationParser::AddItem(const DOM::Element& item) {
    if (item.Id() == DOM::ElementId::Relationship)
        AddRelationship(item);
}

void RelationParser::AddRelationship(const DOM::Element& relationship) {
    const auto text = [&](AttributeId name) { return relationship.Text(name, DOM::kPackageRelationships); };
    const std::u16string_view id = text(AttributeId::RelationshipId);
    const auto type = relationship.Read(AttributeId::Type, FindType, DOM::kPackageRelationships);
    if (id.empty() || !type)
        return;
    const TargetMode mode =
        relationship.Read(AttributeId::TargetMode, FindMode, DOM::kPackageRelationships).value_or(TargetMode::Internal);
    std::u16string_view target = text(AttributeId::Target);
    if (target == u"NULL" || target == u"null")  // What some writers leave of a target that they have deleted.
        target = {};
    if (mode == TargetMode::Internal)
        workbook.CountCopyOf(base);
    Arena& texts = workbook.arena;
    // For base "xl/worksheets/", the target "../media/a.png" becomes "xl/media/a.png". An empty
    // target stays empty instead of turning into the bare directory. The resolved name is a
    // temporary, so it has to be copied within this expression.
    target = mode == TargetMode::Internal ? texts.Copy(ResolveRelationshipTarget(base, target)) : texts.Copy(target);
    list.Add({texts.Copy(id), *type, target, mode});
}

}  // namespace QuorvaneFilters::Import::Parsers
