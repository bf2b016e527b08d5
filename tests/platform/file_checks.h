/*
 * Checks size, seeking and reading on an open file through the native system, for any test that
 * can supply a handle.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/system.h"
#include "support/host.h"

namespace QuorvaneFilters::Platform {

inline constexpr std::string_view kFileContent = "0123456789";

/// For a file to which kFileContent has just been written.
inline void ExpectFileReads(HANDLE file) {
    System& system = NativeSystem();
    EXPECT_EQ(system.FileSize(file), 10U);
    EXPECT_TRUE(system.SetFilePosition(file, 4));
    Testing::Bytes bytes(4);
    EXPECT_TRUE(system.ReadFileBytes(file, bytes));
    EXPECT_EQ(bytes, Testing::BytesOf("4567"));
    EXPECT_EQ(system.FilePosition(file), 8U);
    // From position 8 only two of the four bytes remain, and a short read counts as failure.
    EXPECT_FALSE(system.ReadFileBytes(file, bytes));
}

}  // namespace QuorvaneFilters::Platform
