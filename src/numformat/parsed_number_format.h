#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "numformat/fragments.h"

namespace QuorvaneFilters {

/// Set by the first number symbol or date/time field of a code; an elapsed field such as [h] is one.
enum class NumberFormatCategory : std::uint32_t { None, Number, DateTime };

}  // namespace QuorvaneFilters

namespace QuorvaneFilters::Import::Parsers {

/// The fragments between two semicolons, in the order of the code.
using NumberFormatSection = std::vector<std::unique_ptr<NumberFormatFragment>>;
using FragmentSpan = std::span<const NumberFormatSection::value_type>;

struct ParsedNumberFormat {
    /// The only section that is ever shown. A code such as "[unknown]" has none, which reads as an empty one.
    FragmentSpan FirstSection() const { return sections.empty() ? FragmentSpan() : FragmentSpan(sections.front()); }

    std::vector<NumberFormatSection> sections;
    NumberFormatCategory category = NumberFormatCategory::None;
};

/// A code does not parse.
struct NumberFormatError : std::runtime_error {
    NumberFormatError(const char* message, std::uint32_t position) : std::runtime_error(message), position(position) {}

    std::uint32_t position;  ///< In UTF-16 units.
};

}  // namespace QuorvaneFilters::Import::Parsers
