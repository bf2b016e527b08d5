#pragma once

#include <functional>
#include <string>
#include <vector>

#include "package/zip_records.h"
#include "support/host.h"

namespace QuorvaneFilters::Testing {

struct ZipMember {
    std::string name;
    std::string content;
    Packaging::CompressionMethod method = Packaging::CompressionMethod::Deflated;
    /// Changes the two records just before they are written.
    std::function<void(Packaging::LocalHeader&, Packaging::CentralEntry&)> damage = {};
};

Bytes BuildZip(const std::vector<ZipMember>& members);

}  // namespace QuorvaneFilters::Testing
