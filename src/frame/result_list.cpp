/*
 * Packs texts into one block in two passes, first counting units and then copying.
 */
#include "frame/result_list.h"

#include "platform/system.h"

namespace QuorvaneFilters {

HGLOBAL MakeResultList(std::span<const std::u16string_view> texts) {
    // Counts the closing NUL: "0" and "0%" take 1 + 2 + 3 = 6 units, and an empty list takes one.
    std::size_t units = 1;
    for (const std::u16string_view text : texts)
        units += text.size() + 1;
    HGLOBAL list = Platform::CurrentSystem().AllocateBlock(Platform::BlockKind::Fixed, units * sizeof(char16_t));
    if (list == nullptr)
        return nullptr;
    auto* out = static_cast<char16_t*>(list);
    for (const std::u16string_view text : texts) {
        out += text.copy(out, text.size());
        *out++ = u'\0';
    }
    *out = u'\0';
    return list;
}

}  // namespace QuorvaneFilters
