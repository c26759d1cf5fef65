/*
 * Checks that the profile survives the way to disk and back, and what becomes of it when the file
 * is missing, damaged or unreadable. Most tests write a file, call nextScene so that a new holder
 * loads it, and compare the result with the saved data or with the set-up values. Damaged files
 * must be moved aside whole and leave room for a new save, whereas a file that merely cannot be
 * read must stay where it is and must not be overwritten.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProfileTestEngine.h"
#include "tests/support/Unprivileged.h"
#include "engine/core/Platform.h"
#include "game/profile/PlayerData.h"

namespace fs = std::filesystem;

namespace {

// Distinct values for every field, including both ends of the integer range, empty and absent texts.
void fillDistinct(Player& p) {
    // One text for each of L1 to L9, in table order. Other tests rely on the places: L1 is the
    // text that a damage case replaces, L2 is empty and L3 is absent. The quote and backslash need
    // escaping in JSON.
    const ProfileText texts[] = {"S!", std::string(), std::nullopt, "A+", "\xC3\x9Cn\xC3\xAF \xE6\xBC\xA2", "E",
                                 "\"q\\uote\"", std::nullopt, "B"};
    int textIndex = 0;
    int i = 0;
    for (const PlayerData::Field& f : PlayerData::fields()) {
        // i counts the text fields as well, so a value follows from the place in the table. Paddle
        // is third, with i = 2, and gets 1000003 * 3 = 3000009, the number that the damage cases
        // search for.
        if (f.isText()) p.*f.liveText = texts[textIndex++];
        else p.*f.liveInt = (i % 2 ? -1 : 1) * 1000003 * (i + 1);
        ++i;
    }
    p.Money = std::numeric_limits<int32_t>::max();
    p.claimedTime = std::numeric_limits<int32_t>::min();
}

// The stream is a temporary, so the file is flushed and closed before the function returns and the
// next load sees all the bytes.
void writeRaw(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<fs::path> asideFiles(const std::string& dir) {
    std::vector<fs::path> out;
    // rfind with position 0 tests for a prefix, so names that go on after the suffix match too and
    // several moved files can be told apart.
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(std::string(SaveSystem::kFileName) + SaveSystem::kAsideSuffix, 0) == 0)
            out.push_back(e.path());
    return out;
}

std::string readRaw(const fs::path& p) {
    std::string s;
    eng::Platform::readFile(p.string(), s);
    return s;
}

// Set-up values are 0 for the numbers except Paddle, which is 1, and present but empty for the
// texts. An absent text makes this return false.
bool hasSetUpValues(const Player& p) {
    for (const PlayerData::Field& f : PlayerData::fields()) {
        if (f.isText()) {
            if (p.*f.liveText != ProfileText(std::string())) return false;
        } else if (p.*f.liveInt != (f.liveInt == &Player::Paddle ? 1 : 0)) {
            return false;
        }
    }
    return true;
}

}  // namespace

using ProfileFile = ProfileTestEngine;

TEST_F(ProfileFile, FieldTableHoldsTheThirtyFieldsInOrder) {
    const std::vector<std::string> expected = {
        "Money",  "Cookies", "Paddle", "LessonsUnlocked", "LegendsUnlocked", "RevolverLocked", "LotusPinkLocked",
        "VAVLocked", "ZIZLocked", "VUVLocked", "counts", "speed", "rated", "firstTime", "topSpinCounts",
        "stepAroundFHCounts", "dropShotCounts", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "month",
        "date", "year", "claimedTime"};
    std::vector<std::string> names;
    // Member pointers have no order; count repeats by hand.
    std::vector<int32_t Player::*> ints;
    std::vector<ProfileText Player::*> texts;
    for (const PlayerData::Field& f : PlayerData::fields()) {
        names.push_back(f.name);
        // A field must be either a text or a stored number, not both and not neither.
        EXPECT_NE(f.isText(), f.storedInt != nullptr) << f.name;
        if (f.isText()) {
            EXPECT_EQ(std::count(texts.begin(), texts.end(), f.liveText), 0) << f.name;
            texts.push_back(f.liveText);
        } else {
            // Two rows pointing at the same member would leave another member out of the file
            // without any other sign.
            EXPECT_EQ(std::count(ints.begin(), ints.end(), f.liveInt), 0) << f.name;
            ints.push_back(f.liveInt);
        }
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ints.size(), 21u);
    EXPECT_EQ(texts.size(), 9u);
}

TEST_F(ProfileFile, SaveThenLoadInTheNextSceneReproducesEveryField) {
    Player* first = createProfileHolder();
    fillDistinct(*first);
    ASSERT_TRUE(first->SavedPlayer());
    // Copied now, because nextScene removes the holder that first points to.
    const PlayerData saved(*first);
    // No temporary file may be left next to the profile after a successful save.
    EXPECT_FALSE(fs::exists(profilePath() + ".tmp"));

    Player* second = nextScene();
    const PlayerData loaded(*second);
    for (const PlayerData::Field& f : PlayerData::fields()) {
        SCOPED_TRACE(f.name);
        if (f.isText()) EXPECT_EQ(loaded.*f.storedText, saved.*f.storedText);
        else EXPECT_EQ(loaded.*f.storedInt, saved.*f.storedInt);
    }
    // The loop above names the field that differs; this also covers the equality operator of
    // PlayerData.
    EXPECT_EQ(loaded, saved);
    EXPECT_FALSE(second->L3.has_value());  // absent stays absent
    EXPECT_EQ(second->L2, ProfileText(std::string()));  // and empty stays empty
    EXPECT_TRUE(asideFiles(dataDir).empty());
}

TEST_F(ProfileFile, KeysInAnyOrderAreReadByName) {
    // A JSON tool may sort the keys or pretty-print the file; the profile is still the player's.
    Player* first = createProfileHolder();
    fillDistinct(*first);
    const PlayerData saved(*first);
    // The profile is encoded directly and not saved, since the test writes its own reordered bytes
    // to the path.
    const auto doc = nlohmann::ordered_json::parse(SaveSystem::encode(saved));
    nlohmann::json sorted = doc;  // std::map keys: alphabetical
    nlohmann::ordered_json reversed = nlohmann::ordered_json::object();
    const auto& fields = doc["fields"];
    nlohmann::ordered_json reversedFields = nlohmann::ordered_json::object();
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) reversedFields[it.key()] = *it;
    reversed["fields"] = reversedFields;
    reversed["version"] = doc["version"];
    reversed["format"] = doc["format"];
    for (const std::string& bytes : {sorted.dump(4), reversed.dump()}) {
        writeRaw(profilePath(), bytes);
        const PlayerData loaded(*nextScene());
        EXPECT_EQ(loaded, saved);
        EXPECT_TRUE(asideFiles(dataDir).empty());
    }
}

TEST_F(ProfileFile, ChangeSavesAndReloadsSoTheNextSceneSeesIt) {
    Player* p = createProfileHolder();
    ASSERT_TRUE(p->change([](Player& pl) {
        pl.Money += 500;
        *pl.lessonGrade(4) = "A";
    }));
    EXPECT_EQ(p->Money, 500);
    Player* next = nextScene();
    EXPECT_EQ(next->Money, 500);
    EXPECT_EQ(next->L4, ProfileText("A"));
    // Grades run from 1 to 9, and a number outside that gives a null pointer, which callers must
    // not dereference.
    EXPECT_EQ(next->lessonGrade(0), nullptr);
    EXPECT_EQ(next->lessonGrade(10), nullptr);
    EXPECT_EQ(Player::find(), next);
}

TEST_F(ProfileFile, MissingFileLogsThePathKeepsSetUpValuesAndTheFirstSaveCreatesIt) {
    Player* p = createProfileHolder();
    EXPECT_TRUE(eng::Log::contains("Error. Save file not found in" + profilePath()));
    EXPECT_TRUE(hasSetUpValues(*p));
    // A failed load reports false and must not create the file; that is left to the first save.
    EXPECT_FALSE(p->LoadPlayer());
    EXPECT_FALSE(fs::exists(profilePath()));

    p->Cookies = 7;
    ASSERT_TRUE(p->SavedPlayer());
    EXPECT_TRUE(fs::exists(profilePath()));
    EXPECT_EQ(nextScene()->Cookies, 7);
}

TEST_F(ProfileFile, UnusableFileIsMovedAsideWhole) {
    // A real profile to damage in the ways a disk, a crash or a hand edit can.
    Player* source = createProfileHolder();
    fillDistinct(*source);
    const std::string good = SaveSystem::encode(PlayerData(*source));
    // Changes the first occurrence of a piece of the good file. The search depends on the values
    // from fillDistinct and on the exact spacing of the encoder, so the expectation names the
    // piece that was not found.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The first cases are not valid JSON, the next are valid but no profile, and the last have one
    // wrong field each. 3000000000 is valid JSON but above 2147483647, the largest 32-bit value.
    // The garbage string is given its length because it begins with a zero byte, which would
    // otherwise end it.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"binary garbage", std::string("\x00\xff\x13qbz\x01", 7)},
        {"other JSON", "{\"settings\": {\"volume\": 3}}"},
        {"array", "[1, 2, 3]"},
        {"wrong marker", replaced(SaveSystem::kFormat, "someone-else")},
        {"newer version", replaced("\"version\": 1", "\"version\": 2")},
        {"missing field", replaced("\"Cookies\"", "\"Biscuits\"")},
        {"text where a number goes", replaced("\"Paddle\": 3000009", "\"Paddle\": \"3\"")},
        {"number beyond 32 bits", replaced("\"Paddle\": 3000009", "\"Paddle\": 3000000000")},
        {"fraction", replaced("\"Paddle\": 3000009", "\"Paddle\": 1.5")},
        {"number where a text goes", replaced("\"L1\": \"S!\"", "\"L1\": 4")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files moved aside by the previous case would break the check for exactly one.
        for (const fs::path& old : asideFiles(dataDir)) fs::remove(old);
        writeRaw(profilePath(), c.bytes);
        eng::Log::clear();

        Player* p = nextScene();
        EXPECT_TRUE(hasSetUpValues(*p));
        EXPECT_FALSE(fs::exists(profilePath()));
        std::vector<fs::path> aside = asideFiles(dataDir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readRaw(aside[0]), c.bytes);
        EXPECT_TRUE(eng::Log::contains("moved it to \"" + aside[0].string() + "\""));

        // The next save starts a fresh profile; the damaged one is still there to recover.
        p->Money = 12;
        ASSERT_TRUE(p->SavedPlayer());
        EXPECT_EQ(nextScene()->Money, 12);
        EXPECT_EQ(readRaw(aside[0]), c.bytes);
    }
}

TEST_F(ProfileFile, SecondDamagedFileDoesNotReplaceTheFirstMovedAside) {
    writeRaw(profilePath(), "first");
    createProfileHolder();
    writeRaw(profilePath(), "second");
    nextScene();
    std::vector<fs::path> aside = asideFiles(dataDir);
    ASSERT_EQ(aside.size(), 2u);
    std::set<std::string> contents = {readRaw(aside[0]), readRaw(aside[1])};
    // Compared as a set because a directory listing has no fixed order.
    EXPECT_EQ(contents, (std::set<std::string>{"first", "second"}));
}

TEST_F(ProfileFile, FailedSaveIsReportedAndKeepsTheLiveEdit) {
    Player* p = createProfileHolder();
    // A directory at the path makes the write fail after the holder has already been created
    // normally.
    fs::create_directories(profilePath());  // something that is not a file sits where the profile goes
    EXPECT_FALSE(p->change([](Player& pl) { pl.Money = 99; }));
    // A reload after the failed save would have thrown the edit away, so the live value must still
    // be 99.
    EXPECT_EQ(p->Money, 99);
    EXPECT_TRUE(eng::Log::contains("Profile: could not write"));
}

TEST_F(ProfileFile, APermissionDeniedProfileIsNotDamageAndIsNeverSavedOver) {
    Player* p = createProfileHolder();
    p->Money = 4200;
    p->LessonsUnlocked = 6;
    ASSERT_TRUE(p->SavedPlayer());
    const std::string saved = readRaw(profilePath());
    fs::permissions(profilePath(), fs::perms::none);
    {
        WithoutFileOverride asAPlayer;
        // A process with the right to override file modes, as root has, reads the file regardless.
        // The test is skipped when that cannot be taken away, as the rest would then prove
        // nothing.
        if (!WithoutFileOverride::cannotRead(profilePath())) GTEST_SKIP() << "this environment reads mode-000 files";
        eng::Log::clear();
        Player* blind = nextScene();
        EXPECT_TRUE(hasSetUpValues(*blind));
        blind->Money += 50;  // a reward earned while the file cannot be read
        EXPECT_FALSE(blind->SavedPlayer());
        EXPECT_FALSE(nextScene()->change([](Player& pl) { pl.Cookies = 3; }));
        // Two scenes failed to load and two saves were refused, yet each message may appear just
        // once.
        EXPECT_EQ(eng::Log::count("Profile: cannot read \"" + profilePath() + "\" (Permission denied)"), 1);
        EXPECT_EQ(eng::Log::count("Profile: not saved"), 1);
        EXPECT_TRUE(asideFiles(dataDir).empty());
    }
    fs::permissions(profilePath(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readRaw(profilePath()), saved);
    Player* back = nextScene();  // readable again: the real profile, and saving works
    EXPECT_EQ(back->Money, 4200);
    EXPECT_EQ(back->LessonsUnlocked, 6);
    // Saving works again once a load has succeeded. The result is 4201, not 4251: the 50 added
    // while the file was unreadable were not written.
    EXPECT_TRUE(back->change([](Player& pl) { pl.Money += 1; }));
    EXPECT_EQ(nextScene()->Money, 4201);
}

TEST_F(ProfileFile, AProfileThatIsNoRegularFileOrTooLargeIsMovedAsideWithoutHanging) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    // Each of these could stall a plain read: opening a FIFO waits for a writer, /dev/zero has no
    // end, and the last file is stretched to 104857600 bytes with a text that is not closed.
    const std::vector<Case> cases = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"a 100 MB text field", [](const std::string& p) {
             std::ofstream(p) << "{\"format\": \"tt-stadium-profile\", \"L1\": \"";
             fs::resize_file(p, 100u << 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(dataDir);
        for (const fs::path& old : asideFiles(dataDir)) fs::remove(old);
        c.make(profilePath());
        eng::Log::clear();
        Player* p = nextScene();
        EXPECT_TRUE(hasSetUpValues(*p));
        // Unlike the other damage test, this one looks at names and not at contents, since reading
        // a moved FIFO or device link would hang the test itself.
        std::vector<fs::path> aside = asideFiles(dataDir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(eng::Log::contains("moved it to \"" + aside[0].string() + "\""));
        p->Money = 8;
        ASSERT_TRUE(p->SavedPlayer());
        EXPECT_EQ(nextScene()->Money, 8);
        // mkfifo and create_symlink fail if the path exists, so the profile saved by this case has
        // to go before the next one.
        fs::remove(profilePath());
    }
}
