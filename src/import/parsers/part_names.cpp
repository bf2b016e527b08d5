#include "import/parsers/part_names.h"

namespace QuorvaneFilters::Import::Parsers {
namespace {

constexpr auto kNotFound = std::u16string_view::npos;

std::u16string WithoutDotSegments(std::u16string_view name) {
    std::u16string result;
    for (const char16_t unit : name) {
        result += unit;
        if (result.ends_with(u"/./"))
            result.erase(result.size() - 2);
    }
    if (result.ends_with(u"/."))
        result.pop_back();
    return result;
}

/// When `name` ends with `step`, drops that and the segment before it, unless the segment is ".." too. False when
/// there is such a segment but no slash before it.
bool StepUp(std::u16string& name, std::u16string_view step) {
    if (name.size() <= step.size() || !name.ends_with(step))
        return true;
    const std::u16string_view before = std::u16string_view(name).substr(0, name.size() - step.size());
    const std::size_t slash = before.rfind(u'/');
    if (slash != kNotFound && before.substr(slash) != u"/..")
        name.erase(slash + 1);
    return slash != kNotFound;
}

}  // namespace

std::u16string NormalizePartName(std::u16string_view name) {
    std::u16string result;
    bool resolving = true;
    for (const char16_t unit : WithoutDotSegments(name)) {
        result += unit;
        resolving = resolving && StepUp(result, u"/../");
    }
    StepUp(result, u"/..");
    return result;
}

std::u16string ResolveRelationshipTarget(std::u16string_view base, std::u16string_view target) {
    if (target.empty() || target.starts_with(u'/'))
        return std::u16string(target);
    return NormalizePartName(std::u16string(base).append(target));
}

}  // namespace QuorvaneFilters::Import::Parsers
