/*
 * Checks where the settings file is looked for, how its values are read, and what happens when it
 * is broken, missing or no ordinary file. The fixture gives each test an empty config folder and
 * no overrides. A changed file counts only after Settings::reload(), which writeSettings() calls
 * itself and tests that write the file directly must call. Unusable input gives empty values and a
 * log line instead of an error to the caller.
 */
#include <sys/stat.h>

#include <functional>
#include <utility>
#include <vector>

#include "ServicesTest.h"
#include "engine/core/Platform.h"

using namespace eng;

namespace {
class SettingsFile : public ServicesTest {};
}

TEST_F(SettingsFile, ValuesAndTablesAreReadFromTheConfigFolder) {
    writeSettings(R"({"serverTimeUrl": "http://127.0.0.1:1/time", "supportEmail": 5,
                      "remoteConfig": {"LED_MSG": "Hello", "count": 3, "on": true, "bad": {}},
                      "mediationConfig": {"sdkA": {"appKey": "k1"}, "notATable": "x"}})");
    EXPECT_TRUE(Settings::fileIsValid());
    EXPECT_EQ(Settings::filePath(), configDir + "/settings.json");
    EXPECT_EQ(Settings::getString(Settings::kServerTimeUrl), "http://127.0.0.1:1/time");
    EXPECT_EQ(Settings::getString(Settings::kSupportEmail), "");  // not a text
    EXPECT_EQ(Settings::getString(Settings::kSponsorLinkWorldwide), "");
    auto table = Settings::getTable(Settings::kRemoteConfig);
    // Numbers and booleans are turned into text, while the nested object "bad" is left out.
    EXPECT_EQ(table, (std::map<std::string, std::string>{{"LED_MSG", "Hello"}, {"count", "3"}, {"on", "true"}}));
    auto nested = Settings::getNestedTable(Settings::kMediationConfig);
    // Only entries that are tables themselves are kept, so "notATable" is dropped.
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_EQ(nested["sdkA"]["appKey"], "k1");
    // An override beats the file and needs no reload.
    Settings::setOverride(Settings::kServerTimeUrl, "http://127.0.0.1:2/time");
    EXPECT_EQ(Settings::getString(Settings::kServerTimeUrl), "http://127.0.0.1:2/time");
}

TEST_F(SettingsFile, BrokenOrMissingFileGivesDefaultsAndALogLine) {
    // A text that is cut off, valid JSON whose root is not an object, and bytes that are not
    // UTF-8.
    for (const char* text : {"{ \"serverTimeUrl\": ", "[1, 2, 3]", "\xff\xfe garbage"}) {
        // Cleared on each pass, so the count of 1 belongs to this text alone.
        Log::clear();
        writeSettings(text);
        EXPECT_FALSE(Settings::fileIsValid()) << text;
        EXPECT_EQ(Settings::getString(Settings::kServerTimeUrl), "") << text;
        EXPECT_TRUE(Settings::getTable(Settings::kRemoteConfig).empty()) << text;
        EXPECT_EQ(Log::count("settings file"), 1) << text;
    }
    std::filesystem::remove(configDir + "/settings.json");
    Settings::reload();
    // A missing file is not a broken one: it gives the same defaults but still counts as valid.
    EXPECT_TRUE(Settings::fileIsValid());
    EXPECT_EQ(Settings::getString(Settings::kRemoteConfigUrl), "");
}

TEST_F(SettingsFile, AnEmptyRequiredSettingDisablesItsFeatureWithOneLogLineAndNoValueIsLogged) {
    writeSettings(R"({"adsPlayStoreId": "secret-id-123"})");
    // Three calls must leave one log line, so code may ask for a setting repeatedly without
    // flooding the log.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Settings::require(Settings::kStorePageChina, "Store page"), "");
    EXPECT_EQ(Log::count("Store page disabled: setting \"storePageChina\" is empty"), 1);
    EXPECT_EQ(Settings::require(Settings::kAdsPlayStoreId, "Ads"), "secret-id-123");
    for (const auto& line : Log::lines()) EXPECT_EQ(line.text.find("secret-id-123"), std::string::npos);
}

TEST_F(SettingsFile, EnvironmentOverrideNamesAFolderOrTheFile) {
    // Drops the folder set by the fixture, so that the environment variable can decide.
    Settings::setConfigDir("");
    std::string file = dataDir + "/elsewhere/mine.json";
    std::filesystem::create_directories(dataDir + "/elsewhere");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // reload.
    std::ofstream(file) << R"({"supportEmail": "help@example.com"})";
    ::setenv("TT_STADIUM_CONFIG", file.c_str(), 1);
    Settings::reload();
    EXPECT_EQ(Settings::filePath(), file);
    EXPECT_EQ(Settings::getString(Settings::kSupportEmail), "help@example.com");
    ::setenv("TT_STADIUM_CONFIG", configDir.c_str(), 1);
    Settings::reload();
    // A variable that names a folder gets the file name added. This test wrote no file there, so
    // the e-mail is empty again.
    EXPECT_EQ(Settings::filePath(), configDir + "/settings.json");
    EXPECT_EQ(Settings::getString(Settings::kSupportEmail), "");
    ::unsetenv("TT_STADIUM_CONFIG");
}

// The settings file is the installer's: one that is a FIFO, a device or too large is not read
// (and never hangs the start), and it is left exactly where it is.
TEST_F(SettingsFile, ASettingsFileThatIsNoRegularFileOrTooLargeGivesDefaultsAndStays) {
    namespace fs = std::filesystem;
    const std::string file = configDir + "/settings.json";
    // Each maker is a lambda of its own. A failing ASSERT_EQ leaves only the lambda, not the test.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }},
        {"larger than any settings", [&] {
             std::ofstream(file) << R"({"serverTimeUrl": "http://127.0.0.1:1/time"})";
             // Grows the file to one byte over the limit; the added part reads as zeros.
             fs::resize_file(file, Platform::kMaxDataFileBytes + 1);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // mkfifo and create_symlink fail if the path exists, and the last maker would write
        // through the link into /dev/zero.
        fs::remove(file);
        make();
        Log::clear();
        Settings::reload();
        EXPECT_FALSE(Settings::fileIsValid());
        EXPECT_EQ(Settings::getString(Settings::kServerTimeUrl), "");
        EXPECT_EQ(Log::count("Settings: could not read the settings file"), 1);
        // symlink_status looks at the entry itself and does not follow the link.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
    }
    fs::remove(file);
}
