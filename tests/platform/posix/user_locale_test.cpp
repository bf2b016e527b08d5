#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "platform/system.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace QuorvaneFilters::Platform {
namespace {

namespace fs = std::filesystem;

/// Sets an environment variable, or removes it, until it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name))
            previous = old;
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};

struct LocaleSource {
    const char* name;
    const char* dateFormat;  ///< As localedef reads it, with <Uxxxx> for what is not ASCII.
};

/// Calendars of our own, in UTF-8, compiled into a folder of their own: a test machine need have no locale installed.
class CompiledLocales : public testing::Test {
protected:
    static constexpr LocaleSource kSources[] = {
        {"de_DE", "%d.%m.%Y"},
        {"ja_JP", "%Y<U5E74>%m<U6708>%d<U65E5>"},
        {"ko_KR", "%Y<UB144> %m<UC6D4> %d<UC77C>"},
    };

    static void SetUpTestSuite() {
        std::string folderName = (fs::temp_directory_path() / "qvsheet-locales-XXXXXX").string();
        if (mkdtemp(folderName.data()) == nullptr)
            return;
        folder = folderName;
        std::string commands;
        for (const auto& [name, dateFormat] : kSources) {
            const fs::path source = *folder / (std::string(name) + ".src");
            std::ofstream(source) << "LC_TIME\n"
                                  << R"(abday "So";"Mo";"Di";"Mi";"Do";"Fr";"Sa")"
                                  << "\n"
                                  << R"(day "Sonntag";"Montag";"Dienstag";"Mittwoch";"Donnerstag";"Freitag";)"
                                  << R"("Samstag")"
                                  << "\n"
                                  << R"(abmon "Jan";"Feb";"M<U00E4>r";"Apr";"Mai";"Jun";"Jul";"Aug";"Sep";"Okt";)"
                                  << R"("Nov";"Dez")"
                                  << "\n"
                                  << R"(mon "Januar";"Februar";"M<U00E4>rz";"April";"Mai";"Juni";"Juli";"August";)"
                                  << R"("September";"Oktober";"November";"Dezember")"
                                  << "\n"
                                  << "d_fmt \"" << dateFormat << "\"\nEND LC_TIME\n";
            // It complains of what the source leaves out, but makes the locale.
            commands += "localedef -c -i '" + source.string() + "' -f UTF-8 '" + (*folder / name).string() +
                        ".UTF-8' >/dev/null 2>&1 & ";
        }
        std::system((commands + "wait").c_str());  // NOLINT(cert-env33-c): the test's own commands.
    }

    static void TearDownTestSuite() {
        if (folder)
            fs::remove_all(*folder);
    }

    void SetUp() override {
        for (const auto& [name, dateFormat] : kSources) {
            if (!folder || !fs::exists(*folder / (std::string(name) + ".UTF-8") / "LC_TIME"))
                GTEST_SKIP() << "localedef cannot make " << name;
        }
    }

    static inline std::optional<fs::path> folder;

#ifdef __SANITIZE_ADDRESS__
    // The C library keeps a copy of LOCPATH for each locale that it opens from there.
    __lsan::ScopedDisabler leaksOfTheLibrary;
#endif
};

TEST_F(CompiledLocales, NamesAreReadInTheCharacterSetOfTheirOwnLocale) {
    const ScopedVariable path("LOCPATH", folder->c_str());
    const ScopedVariable all("LC_ALL", nullptr);
    const ScopedVariable language("LANG", "C");
    const ScopedVariable time("LC_TIME", "de_DE.UTF-8");
    const std::optional<CalendarNames> names = NativeSystem().DayAndMonthNames();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->fullMonths[2], u"März");
    EXPECT_EQ(names->abbreviatedMonths[2], u"Mär");
    EXPECT_EQ(names->fullDays[0], u"Sonntag");
}

// Windows writes the short dates of these with slashes.
TEST_F(CompiledLocales, TheNamesOfUnitsAfterNumbersSeparateNothing) {
    const ScopedVariable path("LOCPATH", folder->c_str());
    const ScopedVariable all("LC_ALL", nullptr);
    const std::pair<const char*, std::u16string_view> cases[] = {
        {"de_DE.UTF-8", u"dd.MM.yyyy"}, {"ja_JP.UTF-8", u"yyyyMMdd"}, {"ko_KR.UTF-8", u"yyyyMMdd"}};
    for (const auto& [name, pattern] : cases) {
        const ScopedVariable time("LC_TIME", name);
        EXPECT_EQ(NativeSystem().ShortDatePattern(), pattern) << name;
    }
}

}  // namespace
}  // namespace QuorvaneFilters::Platform
