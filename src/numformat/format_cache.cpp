#include "numformat/format_cache.h"

#include <cstring>
#include <map>
#include <optional>

#include "numformat/code_parser.h"

namespace QuorvaneFilters {
namespace {

using Import::Parsers::NumberFormatSection;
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

/// A host that formats with ever new codes must not fill its memory with them, and an import needs far fewer.
constexpr std::size_t kMostCachedCodes = 4096;
constexpr std::size_t kMostCachedBytes = std::size_t{4} << 20;

/// Near what an entry holds: its node, its code, and each fragment with its texts, which come from the code.
std::size_t CostOf(std::u16string_view code, const std::optional<ParsedNumberFormat>& format) {
    constexpr std::size_t kNode = 128;
    constexpr std::size_t kFragment = 64;
    std::size_t cost = kNode + 2 * code.size() * sizeof(char16_t);
    if (format)
        for (const auto& section : format->sections)
            cost += sizeof(NumberFormatSection) + section.size() * kFragment;
    return cost;
}

struct NumberFormatState {
    /// The entry is that of the code; an entry that would pass a bound empties the cache first.
    const std::optional<ParsedNumberFormat>& Remember(std::u16string_view code,
                                                      std::optional<ParsedNumberFormat> format) {
        const std::size_t cost = CostOf(code, format);
        if (cache.size() >= kMostCachedCodes || cachedBytes + cost > kMostCachedBytes)
            Forget();
        cachedBytes += cost;
        return cache.emplace(code, std::move(format)).first->second;
    }

    void Forget() noexcept {
        cache.clear();
        cachedBytes = 0;
    }

    NumberFormatCache cache;
    std::size_t cachedBytes = 0;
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
        return *state.Remember(code, std::move(format));
    return state.unstored = std::move(format);
}

const ParsedNumberFormat* TryParseNumberFormat(std::u16string_view code) {
    NumberFormatState& state = State();
    if (const auto entry = state.cache.find(code); entry != state.cache.end())
        return entry->second ? &*entry->second : nullptr;
    try {
        return &ParseNumberFormat(code, true);
    } catch (const NumberFormatError&) {
        state.Remember(code, std::nullopt);
        return nullptr;
    }
}

}  // namespace Import::Parsers

LocaleFacts& UserLocaleFacts() {
    return State().locale;
}

void ClearNumberFormatCache() noexcept {
    State().Forget();
    State().unstored = {};
}

std::size_t NumberFormatCacheSize() noexcept {
    return State().cache.size();
}

void ResetNumberFormats() noexcept {
    State() = {};
}

}  // namespace QuorvaneFilters
