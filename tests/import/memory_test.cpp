// What an import may hold at once. Small forged packages that would take gigabytes fail before they do.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "import/in_time.h"
#include "support/fake_system.h"
#include "support/workbook_builder.h"
#include "support/zip_builder.h"

namespace QuorvaneFilters::Testing {
namespace {

/// The workbook, with `piece` written `count` times into its sheet before the first `before`.
Bytes ZipWithRepeats(const TestWorkbook& workbook, std::string_view before, std::string_view piece, std::size_t count) {
    std::vector<ZipMember> members;
    for (const auto& [name, content] : workbook.MakeParts()) {
        members.push_back({name, content});
        if (name == "xl/sheet.xml")
            members.back().repeated = {content.find(before), std::string(piece), count};
    }
    return BuildZip(members);
}

std::string StringOf(std::size_t length) {
    return "<si><t>" + std::string(length, 'x') + "</t></si>";
}

TEST(Memory, WhatWouldTakeMoreThanAGibibyteFailsAndLeavesNoBlock) {
    const std::string corner = RowOf(TextCell("A1", "a")) + "<row r='1048576'>" + TextCell("P1048576", "z") + "</row>";
    const std::pair<const char*, Bytes> cases[] = {
        // The tree of its sheet would take 36 times the markup.
        {"64 MB of empty cells", ZipWithRepeats({SheetData(RowOf(""))}, "</row>", "<c/>", 16 << 20)},
        // A document of 1.7 GB, which the model holds in a few bytes.
        {"text in A1 and P1048576", Zip(TestWorkbook{SheetData(corner)}.MakeParts())},
        // A document of 2.1 GB, below the most that the host can take.
        {"a long shared string in 16,000 rows",
         Zip(TestWorkbook{SheetData(Repeated(RowOf("<c t='s'><v>0</v></c>"), 16000)), "", StringOf(65000)}
                 .MakeParts())},
        {"316 MB of empty rows", ZipWithRepeats({SheetData("")}, "</sheetData>", "<row/>", 52'700'000)},
    };
    const FakeSystem system;
    for (const auto& [what, package] : cases) {
        EXPECT_LT(package.size(), 500'000U) << what;
        EXPECT_EQ(ImportInTime(package).code, QV_FAILED) << what;
    }
    EXPECT_EQ(system.liveAllocations, 0);
}

// Its few bytes cannot give what it claims, so it is damaged rather than too large.
TEST(Memory, AMemberThatClaimsGigabytesThatItCannotHoldIsAReadError) {
    const auto claim = [](Packaging::LocalHeader& local, Packaging::CentralEntry& central) {
        local.sizes.uncompressedSize = central.sizes.uncompressedSize = 0xFFFF'FFF0;
    };
    const Bytes package = BuildZip({{.name = "[Content_Types].xml", .content = "<a/>", .damage = claim}});
    EXPECT_EQ(ImportBytes(package).code, QV_READ_ERROR);
}

}  // namespace
}  // namespace QuorvaneFilters::Testing
