// Loads the finished DLL as the host does.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "qvsheet/qvplatform.h"
#include "qvsheet/qvsheet.h"

namespace {

// The library is loaded anew for each test. Loading can fail, so each test asserts that the handle
// is not null before it reads anything through it.
class Library : public testing::Test {
protected:
    ~Library() override { FreeLibrary(dll); }

    template <typename Function = void>
    Function* ByOrdinal(WORD ordinal) const {
        // GetProcAddress takes a small number in place of the name pointer as an ordinal.
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(dll, MAKEINTRESOURCEA(ordinal))));
    }

    template <typename T>
    const T* At(DWORD offset) const {
        // A module handle is the address at which the image is mapped, and offsets in its headers
        // count from there.
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(dll) + offset);
    }

    DWORD Directory(int entry) const {
        const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return headers->OptionalHeader.DataDirectory[entry].VirtualAddress;
    }

    HMODULE dll = LoadLibraryW(L"qvsheet.dll");
};

TEST_F(Library, ExportsTwelveFunctionsByNameAndOrdinal) {
    const std::pair<WORD, const char*> exports[] = {
        {5, "QV_Import"},
        {6, "QV_Export"},
        {7, "GetFilterInfo"},
        {10, "GetFormulaInputCells"},
        {11, "GetFormulaResult"},
        {12, "ConvertFormula"},
        {13, "UpdateCellReferences"},
        {14, "GetSupportedFormulaFunctions"},
        {15, "GetSupportedNumberFormats"},
        {16, "ValidateNumberFormat"},
        {17, "ValidateFormula"},
        {18, "GetDocumentPartNames"},
    };
    ASSERT_NE(dll, nullptr);
    for (const auto& [ordinal, name] : exports) {
        EXPECT_NE(ByOrdinal(ordinal), nullptr) << name;
        // Name and ordinal must lead to the same address, since a host may link by either.
        EXPECT_EQ(ByOrdinal(ordinal), reinterpret_cast<void*>(GetProcAddress(dll, name))) << name;
    }
    EXPECT_EQ(ByOrdinal(8), nullptr);
    EXPECT_EQ(ByOrdinal(9), nullptr);
    // The exact count also catches a function that is exported by accident.
    EXPECT_EQ(At<IMAGE_EXPORT_DIRECTORY>(Directory(IMAGE_DIRECTORY_ENTRY_EXPORT))->NumberOfNames, std::size(exports));
}

TEST_F(Library, NeedsOnlyTheSystemsOwnLibraries) {
    ASSERT_NE(dll, nullptr);
    const std::set<std::string> allowed = {"ADVAPI32.dll", "GDI32.dll", "KERNEL32.dll", "OLEAUT32.dll", "msvcrt.dll"};
    // The import table ends with an entry whose fields are zero.
    for (auto* import = At<IMAGE_IMPORT_DESCRIPTOR>(Directory(IMAGE_DIRECTORY_ENTRY_IMPORT)); import->Name != 0;
         ++import)
        EXPECT_TRUE(allowed.contains(At<char>(import->Name))) << At<char>(import->Name);
}

TEST_F(Library, AnswersCallsByOrdinalAndSurvivesFaults) {
    ASSERT_NE(dll, nullptr);
    FilterSettings settings{};
    settings.inputLength = 100;
    HGLOBAL document = nullptr;
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(ByOrdinal<decltype(QV_Import)>(5)(nullptr, nullptr, MAKEINTRESOURCEA(64), &document, &settings), 9);

    char16_t* text = nullptr;
    // The 5 counts the four characters of 0.25 and its terminating null.
    ASSERT_EQ(ByOrdinal<decltype(GetFormulaResult)>(11)(1, nullptr, u"0.0%", 1, 1, u"0.25", 5, &text), 0);
    EXPECT_EQ(std::u16string(text, SysStringLen(reinterpret_cast<BSTR>(text))), u"25.0%");
    // The text is a BSTR that belongs to the caller, so it goes back through SysFreeString.
    SysFreeString(reinterpret_cast<BSTR>(text));
}

}  // namespace
