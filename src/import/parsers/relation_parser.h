#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "import/dom/dom_fragment_parser.h"
#include "import/model/workbook.h"
#include "import/parsers/relationship_type_table.h"

namespace QuorvaneFilters::Import::Parsers {

enum class TargetMode : std::uint8_t { External, Internal };

struct RelationshipEntry {
    std::u16string_view id;
    RelationshipTypeId type;
    std::u16string_view target;  ///< A resolved part name when internal, as written when external, or empty.
    TargetMode mode;
};

/// The relationships of one part, in document order.
class RelationshipList {
public:
    /// The list counts against the ceiling.
    explicit RelationshipList(MemoryCeiling& memory) : entries(memory), positionsById(memory) {}

    void Add(const RelationshipEntry& entry);

    /// The first with that id, or of one of those types; null when there is none.
    const RelationshipEntry* Find(std::u16string_view id) const;
    const RelationshipEntry* FindOfType(RelationshipTypeId transitional, RelationshipTypeId strict) const;

    /// The target that the element's r:id attribute names: empty when it has none, and FilterResult::Failed when
    /// there is no such relationship.
    std::u16string_view FindRelationshipTarget(const DOM::Element& element) const;

private:
    CountedVector<RelationshipEntry> entries;
    CountedMap<std::u16string_view, std::size_t> positionsById;
};

/// Reads a relationships part. Entries without an id, or of an unknown type, are dropped.
class RelationParser final : public ListPartParser {
public:
    /// `base` is the directory of the part that the relationships belong to. The workbook keeps their texts.
    RelationParser(RelationshipList& list, std::u16string_view base, Workbook& workbook)
        : ListPartParser(DOM::kPackageRelationships, DOM::ElementId::Relationships),
          list(list),
          base(base),
          workbook(workbook) {}

private:
    void AddItem(const DOM::Element& item) override;
    void AddRelationship(const DOM::Element& relationship);

    RelationshipList& list;
    std::u16string_view base;
    Workbook& workbook;
};

}  // namespace QuorvaneFilters::Import::Parsers
