#pragma once

#include <cstdint>
#include <string>

#include "platform/system.h"
#include "support/host.h"

namespace QuorvaneFilters::Platform {

/// What the native system reads in the bytes, given one unit of room a byte.
inline std::u16string Decode(std::uint32_t codePage, const Testing::Bytes& bytes) {
    std::u16string text(bytes.size(), u'\0');
    text.resize(NativeSystem().DecodeText(codePage, bytes, text));
    return text;
}

}  // namespace QuorvaneFilters::Platform
