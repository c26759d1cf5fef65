// One data folder, one running game; and saves cut short by SIGKILL lose nothing saved before.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Child.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "game/profile/SaveSystem.h"
#include "tests/game/GameTestEngine.h"

namespace fs = std::filesystem;

namespace {
const std::string kGame = TT_STADIUM_EXE;
const std::string kBurst = TT_SAVE_BURST_EXE;

std::set<std::string> entries(const std::string& dir) {
    std::set<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

struct Stored {
    std::optional<PlayerData> profile;
    int prefs = 0;
};
// Reads the folder with the game's own readers, as the next start would.
Stored load(const std::string& dir) {
    auto engine = game_test::quietEngine(dir);
    return {SaveSystem::LoadPlayer(), eng::Prefs::getInt("burst")};
}

// The last "b N" and "a N" lines of a burst.
struct Progress {
    long begun = 0, acknowledged = 0;
    bool midSave = false;
    void take(const std::string& line) {
        long n = std::atol(line.c_str() + 2);
        if (line[0] == 'b') begun = n, midSave = true;
        else if (line[0] == 'a') acknowledged = n, midSave = false;
    }
};
}  // namespace

TEST(DataFolder, ASecondGameOnAFolderInUseWritesNothingAndSaysSo) {
    const std::string dir = game_test::freshDataDir("tt-app-tests");
    fs::create_directories(dir);
    // The first game: a burst of real saves that holds the folder until told to go.
    constexpr long kSaves = 300;
    Child first({kBurst, dir, std::to_string(kSaves)});
    ASSERT_TRUE(first.started());
    std::string line;
    ASSERT_TRUE(first.readLine(line));
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string err;
        EXPECT_EQ(Child::run({kGame, "--headless", "--autoplay", "--frames", "600", "--data-dir", dir}, nullptr, &err), 3);
        EXPECT_NE(err.find("tt-stadium: the data folder \"" + dir + "\" is in use by another running tt-stadium"),
                  std::string::npos)
            << err;
    }
    Progress p;
    p.take(line);
    while (p.acknowledged < kSaves && first.readLine(line)) p.take(line);
    first.closeInput();
    ASSERT_EQ(first.wait(), 0) << first.errors();
    EXPECT_EQ(p.acknowledged, kSaves);

    // Every save of the first one landed; the second left no file of its own.
    Stored s = load(dir);
    ASSERT_TRUE(s.profile);
    EXPECT_EQ(s.profile->Money, kSaves);
    EXPECT_EQ(s.prefs, kSaves);
    EXPECT_EQ(entries(dir), (std::set<std::string>{"player.qbz", "prefs.json", "tt-stadium.lock"}));
    fs::remove_all(dir);
}

TEST(DataFolder, AGameStartedOnAFolderHeldElsewhereTouchesNoFile) {
    const std::string dir = game_test::freshDataDir("tt-app-tests");
    fs::create_directories(dir);
    int held = ::open((dir + "/tt-stadium.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::write(held, "777\n", 4), 4);
    std::string err;
    EXPECT_EQ(Child::run({kGame, "--headless", "--frames", "60", "--data-dir", dir}, nullptr, &err), 3);
    EXPECT_NE(err.find("(process 777)"), std::string::npos) << err;
    EXPECT_EQ(entries(dir), (std::set<std::string>{"tt-stadium.lock"}));
    ::close(held);
    // Once the other one is gone the folder is free again.
    EXPECT_EQ(Child::run({kGame, "--headless", "--frames", "2", "--data-dir", dir}), 0);
    fs::remove_all(dir);
}

// The game killed at random moments in a burst of saves: every time the profile and the
// preferences load, hold one whole save (never a mix), and no acknowledged save is lost.
TEST(DataFolder, SavesCutShortBySigkillNeverGoBackwards) {
    const char* roundsEnv = std::getenv("TT_CRASH_ROUNDS");
    const int rounds = roundsEnv ? std::max(1, std::atoi(roundsEnv)) : 60;
    const std::string dir = game_test::freshDataDir("tt-app-tests");
    fs::create_directories(dir);
    const unsigned seed = static_cast<unsigned>(std::random_device{}());
    std::mt19937 rng(seed);
    RecordProperty("seed", std::to_string(seed));

    long lastLoaded = 0, acknowledgedSaves = 0;
    int midSave = 0, beforeFirstSave = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + " of seed " + std::to_string(seed));
        Child burst({kBurst, dir, "0"});
        ASSERT_TRUE(burst.started());
        Progress p;
        std::string line;
        // Kill after a random number of saves (0: during the start or the first save), then a
        // random part of a save's time later.
        const long after = std::uniform_int_distribution<long>(0, 40)(rng);
        while (p.acknowledged - lastLoaded < after && burst.readLine(line)) p.take(line);
        const int upTo = after == 0 ? 8000 : 3000;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, upTo)(rng)));
        burst.kill();
        EXPECT_EQ(burst.wait(), 128 + SIGKILL) << burst.errors();
        std::string rest = burst.output();
        for (size_t at = 0, nl; (nl = rest.find('\n', at)) != std::string::npos; at = nl + 1)
            p.take(rest.substr(at, nl - at));
        if (p.midSave) ++midSave;
        if (p.begun == 0) ++beforeFirstSave;
        if (p.acknowledged > lastLoaded) acknowledgedSaves += p.acknowledged - lastLoaded;

        Stored s = load(dir);
        if (!s.profile) {
            ASSERT_EQ(lastLoaded, 0);  // only before the very first save
            ASSERT_EQ(p.acknowledged, 0);
            continue;
        }
        const long money = s.profile->Money;
        ASSERT_GE(money, lastLoaded);
        ASSERT_GE(money, p.acknowledged);
        ASSERT_LE(money, std::max(p.begun, lastLoaded));
        ASSERT_EQ(s.profile->counts, money);  // one save's record, not two halves
        ASSERT_EQ(s.profile->L1, std::to_string(money));
        // Preferences are saved after the profile: at most one save behind it.
        ASSERT_GE(s.prefs, p.acknowledged);
        ASSERT_TRUE(s.prefs == money || s.prefs == money - 1) << s.prefs << " vs " << money;
        for (const std::string& name : entries(dir))
            ASSERT_EQ(name.find("corrupt"), std::string::npos) << name;
        lastLoaded = money;
    }
    // Temporaries of killed saves are cleared by the next start: at most the last one's is left.
    size_t temporaries = 0;
    for (const std::string& name : entries(dir)) temporaries += name.find(".tmp-") != std::string::npos;
    EXPECT_LE(temporaries, 2u);
    std::printf("SIGKILL rounds %d: %d during a save, %d before the first save, %ld saves acknowledged, "
                "last value %ld; none lost or damaged\n",
                rounds, midSave, beforeFirstSave, acknowledgedSaves, lastLoaded);
    RecordProperty("rounds", rounds);
    RecordProperty("killedMidSave", midSave);
    EXPECT_GT(lastLoaded, 0);
    fs::remove_all(dir);
}
