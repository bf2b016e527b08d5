#include "numformat/format_cache.h"

#include <cstring>
#include <map>
#include <optional>

#include "numformat/code_parser.h"

namespace QuorvaneFilters {
namespace {

using Import::Parsers::ParsedNumberFormat;

/// Any strict order serves, and in this one most comparisons end at the lengths.
struct ShorterFirst {
    using is_transparent = void;

    bool operator()(std::u16string_view left, std::u16string_view right) const {
        if (left.size() != right.size())
            return left.size() < right.size();
        return !left.empty() && std::memcmp(left.data(), right.data(), left.size() * sizeof(char16_t)) < 0;
    }
};

/// A code that does not parse has an entry without a value. The codes come from files, so they are kept in a tree,
/// which no choice of codes can slow down as it could a hash table.
using NumberFormatCache = std::map<std::u16string, std::optional<ParsedNumberFormat>, ShorterFirst>;

struct NumberFormatState {
    NumberFormatCache cache;
    ParsedNumberFormat unstored;  ///< The last parse that was not to enter the cache.
    LocaleFacts locale;
};

NumberFormatState& State() {
    static NumberFormatState state;
    return state;
}

}  // namespace

namespace Import::Parsers {

const ParsedNumberFormat& ParseNumberFormat(std::u16string_view code, bool store) {
    NumberFormatState& state = State();
    if (const auto entry = state.cache.find(code); entry != state.cache.end() && entry->second)
        return *entry->second;
    ParsedNumberFormat format = ParseFormatCode(code, state.locale);
    if (store)
        return *state.cache.emplace(code, std::move(format)).first->second;
    return state.unstored = std::move(format);
}

const ParsedNumberFormat* TryParseNumberFormat(std::u16string_view code) {
    NumberFormatCache& cache = State().cache;
    if (const auto entry = cache.find(code); entry != cache.end())
        return entry->second ? &*entry->second : nullptr;
    try {
        return &ParseNumberFormat(code, true);
    } catch (const NumberFormatError&) {
        cache.emplace(code, std::nullopt);
        return nullptr;
    }
}

}  // namespace Import::Parsers

LocaleFacts& UserLocaleFacts() {
    return State().locale;
}

void ClearNumberFormatCache() noexcept {
    State().cache.clear();
    State().unstored = {};
}

void ResetNumberFormats() noexcept {
    State() = {};
}

}  // namespace QuorvaneFilters
