#include "platform/memory_advice.h"

namespace QuorvaneFilters::Platform {

// Large pages need a privilege here that a host does not have.
void AdviseLargePages(std::span<std::byte> /*memory*/) {}

}  // namespace QuorvaneFilters::Platform
