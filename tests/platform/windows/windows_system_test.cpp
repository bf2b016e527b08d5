#include <gtest/gtest.h>
#include <malloc.h>

#include "platform/file_checks.h"
#include "qvsheet/qvplatform.h"

namespace QuorvaneFilters::Platform {
namespace {

// Wine leaves a single page to handle a stack overflow in, which its own dispatcher overruns on processors with large
// registers. This gives the tests of the fault guard the room that Windows leaves.
const bool kHasStackReserve = [] {
    ULONG reserve = 32 * 1024;
    return SetThreadStackGuarantee(&reserve) && _resetstkoflw() != 0;
}();

TEST(WindowsSystem, FilesAreReadThroughTheirHandles) {
    HANDLE file = CreateFileW(L"windows_system_test.tmp", GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, kFileContent.data(), kFileContent.size(), &written, nullptr));
    ExpectFileReads(file);
    CloseHandle(file);
}

TEST(WindowsSystem, MeasuringLeavesTheDeviceAsItWas) {
    HDC device = CreateCompatibleDC(nullptr);
    HGDIOBJ font = GetCurrentObject(device, OBJ_FONT);
    const std::u16string_view texts[] = {u"00", u"0"};
    const std::int32_t widest = NativeSystem().WidestText(device, u"Arial", -220, texts);
    EXPECT_GT(widest, 150);
    EXPECT_EQ(NativeSystem().WidestText(device, u"Arial", -220, std::span(texts).last(1)), widest / 2);
    EXPECT_EQ(GetCurrentObject(device, OBJ_FONT), font);
    DeleteDC(device);
    EXPECT_EQ(NativeSystem().WidestText(device, u"Arial", -220, texts), 0);
}

}  // namespace
}  // namespace QuorvaneFilters::Platform
