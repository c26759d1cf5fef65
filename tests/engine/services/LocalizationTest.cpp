/*
 * Checks how the language is picked from a flag, the settings file and the system locale. The rule
 * is first tested alone through resolve(), then end to end with a real settings file and LC_ALL.
 * The fixture saves and restores LC_ALL and clears the flag, because both belong to the whole
 * process and would leak into later tests.
 */
#include "ServicesTest.h"
#include <set>

#include "engine/core/Platform.h"

using namespace eng;

namespace {
class Language : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        const char* lc = std::getenv("LC_ALL");
        savedLcAll = lc ? lc : "";
        // Kept apart from the value, because an unset variable and an empty one would both be
        // saved as "". TearDown needs to know which it was.
        hadLcAll = lc != nullptr;
    }
    void TearDown() override {
        if (hadLcAll)
            ::setenv("LC_ALL", savedLcAll.c_str(), 1);
        else
            ::unsetenv("LC_ALL");
        Localization::setFlagLanguage("");
        ServicesTest::TearDown();
    }
    std::string savedLcAll;
    bool hadLcAll = false;
};

// The first source that is not empty decides, even if its name is unknown: Klingon, German, Korean
// gives English, not German. Names are matched by case, so "german" is unknown.
struct RuleCase {
    const char *flag, *setting, *system, *expected;
};
class LanguageRule : public ::testing::TestWithParam<RuleCase> {};
}  // namespace

TEST_P(LanguageRule, FirstNamedSourceDecidesAndUnknownNamesGiveEnglish) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(Localization::resolve(c.flag, c.setting, c.system), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, LanguageRule,
    ::testing::Values(RuleCase{"", "", "", "English"}, RuleCase{"", "", "Korean", "Korean"},
                      RuleCase{"", "German", "Korean", "German"}, RuleCase{"Hindi", "German", "Korean", "Hindi"},
                      RuleCase{"Klingon", "German", "Korean", "English"}, RuleCase{"", "Italian", "Korean", "English"},
                      RuleCase{"", "", "Italian", "English"}, RuleCase{"", "", "german", "English"},
                      RuleCase{"Chinese (Simplified)", "", "", "Chinese (Simplified)"},
                      RuleCase{"Chinese (Traditional)", "", "", "Chinese (Traditional)"}));

TEST(LanguageList, HoldsTheTwelveNamesEachOnce) {
    std::set<std::string_view> names(Localization::kLanguages.begin(), Localization::kLanguages.end());
    EXPECT_EQ(names.size(), 12u);
    for (auto n : Localization::kLanguages) EXPECT_TRUE(Localization::isKnown(n)) << n;
    EXPECT_FALSE(Localization::isKnown("Italian"));
    EXPECT_EQ(Localization::kLanguages.front(), "English");
}

TEST_F(Language, FlagBeatsSettingsBeatsSystemLocale) {
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    Localization::refresh();
    EXPECT_EQ(Localization::currentLanguage(), "Japanese");
    writeSettings(R"({"language": "Russian"})");
    // Reloading the settings does not change the language by itself; a new file or locale counts
    // after refresh(). Setting the flag works at once.
    Localization::refresh();
    EXPECT_EQ(Localization::currentLanguage(), "Russian");
    Localization::setFlagLanguage("Turkish");
    EXPECT_EQ(Localization::currentLanguage(), "Turkish");
    Localization::setFlagLanguage("Elvish");
    EXPECT_EQ(Localization::currentLanguage(), "English");
    EXPECT_TRUE(Log::contains("unknown language \"Elvish\""));
    Localization::setFlagLanguage("");
    EXPECT_EQ(Localization::currentLanguage(), "Russian");
}
