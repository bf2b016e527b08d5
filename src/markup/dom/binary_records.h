// The binary form of nodes and attributes. Strings stand in it as indexes into a StringIndexTable, and children and
// attributes as their serialIndex.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Parsers {

enum class enDPE { NotSerializable = 2 };

inline constexpr std::int32_t kNoString = -1;

/// The strings of a set of records, each once.
class StringIndexTable {
public:
    /// The index of `text`, which is added when it is new; kNoString for the empty text.
    std::int32_t InternString(std::u16string_view text);

    const std::vector<std::u16string>& Strings() const { return strings; }

private:
    std::vector<std::u16string> strings;
    std::map<std::u16string, std::int32_t, std::less<>> indexes;
};

enum class RecordKind : std::uint32_t { Element = 1, Text = 2, Comment = 3 };

#pragma pack(push, 1)

/// The whole record of a text or a comment, and the start of an element's.
struct NodeRecord {
    std::uint32_t size;
    RecordKind kind;
    std::uint16_t parentIsDocument;
    std::uint32_t childCount = 0;
    std::int32_t name = kNoString;
    std::int32_t prefix = kNoString;
    std::int32_t namespaceUri = kNoString;
    std::int32_t data = kNoString;
};

/// Followed by the serial indexes of the children and of the attributes (32 bits each), then by the declarations.
struct ElementRecord {
    NodeRecord node;
    std::int32_t tagId;
    std::uint32_t attributeCount;
    std::uint32_t declarationCount;
};

struct DeclarationRecord {
    std::uint32_t size;
    std::int32_t prefix;
    std::int32_t namespaceUri;
};

struct AttributeRecord {
    std::uint32_t size;
    std::int32_t attributeId;
    std::int32_t name;
    std::int32_t prefix;
    std::int32_t namespaceUri;
    std::int32_t value;
};

#pragma pack(pop)

static_assert(sizeof(NodeRecord) == 30 && sizeof(DeclarationRecord) == 12 && sizeof(AttributeRecord) == 24);

}  // namespace Parsers
