#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "package/zip_records.h"
#include "support/host.h"

namespace QuorvaneFilters::Testing {

/// A piece that a member's content has `count` times over at `offset`, without holding them: a deflated member of
/// hundreds of megabytes then takes a moment to make.
struct RepeatedPiece {
    std::size_t offset = 0;
    std::string piece;
    std::size_t count = 0;
};

struct ZipMember {
    std::string name;
    std::string content;
    Packaging::CompressionMethod method = Packaging::CompressionMethod::Deflated;
    /// Changes the two records just before they are written.
    std::function<void(Packaging::LocalHeader&, Packaging::CentralEntry&)> damage = {};
    RepeatedPiece repeated = {};  ///< Only for a deflated member.
};

Bytes BuildZip(const std::vector<ZipMember>& members);

}  // namespace QuorvaneFilters::Testing
