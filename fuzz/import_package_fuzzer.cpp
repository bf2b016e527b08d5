// Changes the bytes of a package. Any folder of workbooks serves as a corpus.
#include <cstddef>
#include <cstdint>

#include "checked_import.h"

using namespace QuorvaneFilters::Testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckedImport(Bytes(data, data + size));
    return 0;
}
