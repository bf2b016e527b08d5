#pragma once

#include <cstdlib>

#include "support/fake_system.h"
#include "support/workbook_builder.h"

namespace QuorvaneFilters::Testing {

/// Lists and imports the package, and ends the process unless all that is handed out is well formed and all the rest
/// is freed.
inline void CheckedImport(const Bytes& package) {
    // A few bytes can rightly ask for a document of gigabytes, which would only slow the search down.
    constexpr std::size_t kLargestBlock = std::size_t{16} << 20;
    FakeSystem system;
    system.largestBlock = kLargestBlock;
    FakeDevice device = [](std::u16string_view, std::int32_t height, std::u16string_view) { return -height / 2; };
    FilterSettings settings{};
    settings.deviceContext = &device;

    TakeList(GetDocumentPartNames(nullptr, nullptr, package.data(), static_cast<std::uint32_t>(package.size())));
    const ImportResult result = ImportBytes(package, settings);
    if (result.document)
        HostDocument::Read(*result.document);
    if (result.document.has_value() != (result.code == QV_OK) || system.liveAllocations != 0 || system.liveLocks != 0)
        std::abort();
}

}  // namespace QuorvaneFilters::Testing
