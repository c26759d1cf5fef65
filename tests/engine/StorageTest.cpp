/*
 * Exercises what has to survive on disk: preferences across engine restarts, damaged or unreadable
 * preferences, atomic file writes and the lock on the data folder; the random source, the resource
 * registry and the link check follow without an engine. The preferences tests put a file in place
 * while no engine is running, start a new one on the same folder, then look at the values, the log
 * and the folder's entries. That order matters, because an engine saves once more as it goes and
 * could write over what the test prepared.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <thread>
#include <vector>

#include "../support/Unprivileged.h"

#include "TestEngine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

using namespace eng;

namespace {
class Storage : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base fixture removes the folder, and the tests write files into it directly, so it
        // has to exist whether or not the engine has made it.
        std::filesystem::create_directories(dataDir);
    }
    std::string prefsFile() const { return dataDir + "/" + Prefs::kFileName; }
    void restartEngine() {
        // The old engine must be gone before the new one starts on the same folder; assignment
        // alone would build the new one first. This also works when a test has already reset it.
        engine.reset();
        EngineConfig cfg;
        cfg.dataDir = dataDir;
        engine = std::make_unique<Engine>(cfg);
    }
};
}  // namespace

TEST_F(Storage, PrefsRoundTripThroughTheFileWithTypesKept) {
    EXPECT_EQ(Prefs::getInt("Missing"), 0);
    EXPECT_EQ(Prefs::getString("Missing"), "");
    EXPECT_FLOAT_EQ(Prefs::getFloat("Missing"), 0.0f);
    Prefs::setInt("Controls", 2);
    Prefs::setFloat("Volume", 0.25f);
    // Quotes and a non-ASCII letter have to be escaped on writing and come back unchanged.
    Prefs::setString("Name", "Zoë \"quoted\"");
    Prefs::setString("Empty", "");
    ASSERT_TRUE(Prefs::save());
    restartEngine();
    EXPECT_EQ(Prefs::getInt("Controls"), 2);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Volume"), 0.25f);
    EXPECT_EQ(Prefs::getString("Name"), "Zoë \"quoted\"");
    EXPECT_TRUE(Prefs::hasKey("Empty"));
    EXPECT_EQ(Prefs::getInt("Volume"), 0);  // a key read as another type is absent for it
    Prefs::deleteKey("Controls");
    EXPECT_FALSE(Prefs::hasKey("Controls"));
}

namespace {
// Reads raw bytes to the end. A file that cannot be opened gives an empty string, not an error.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
std::vector<std::string> entriesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> out;
    // The rfind from position 0 matches only at the start of the name. Full paths are returned
    // because the log quotes them, and sorted because a directory is listed in no fixed order.
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

// Files that are no preferences at all, in the forms a disk, a crash or a stray tool leaves them.
TEST_F(Storage, APrefsFileThatIsNoPreferencesIsMovedAsideWholeAndPlayGoesOn) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // A function and not a string of bytes, since a FIFO, a link or a folder cannot be made by
        // writing text.
        std::function<void(const std::string&)> make;
    };
    // The returned function keeps its own copy of the bytes, because the parameter is gone by the
    // time a case runs.
    auto write = [](std::string bytes) { return [bytes](const std::string& p) { std::ofstream(p, std::ios::binary) << bytes; }; };
    const std::vector<Case> cases = {
        {"not JSON", write("{ not json")},
        {"a list", write("[1,2,3]")},
        {"empty", write("")},
        {"bytes that are not UTF-8", write("{\"k\": {\"s\": \"\xff\xfe\"}}")},
        {"a number beyond any JSON reader", write("{\"k\": {\"f\": 1e400}}")},
        {"a FIFO (would hang the start)", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero (endless)", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }},
        {"larger than any preferences", [](const std::string& p) {
             std::ofstream(p) << "{}";
             // One byte over the limit, reached by stretching the file instead of writing it all
             // out.
             fs::resize_file(p, Platform::kMaxDataFileBytes + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stopped before the folder is emptied, so that its last save cannot put a good file back.
        engine.reset();
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        c.make(prefsFile());
        Log::clear();
        restartEngine();
        // Read before the folder is inspected, so the checks hold whether the file is loaded at
        // the start or at the first read.
        EXPECT_EQ(Prefs::getInt("k"), 0);
        const auto aside = entriesStartingWith(dataDir, std::string(Prefs::kFileName) + Prefs::kAsideSuffix);
        // Must stop the case on failure, as aside[0] is used below.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(Log::contains("is not a preferences file")) << Log::lines().back().text;
        EXPECT_TRUE(Log::contains("moved it to \"" + aside[0] + "\""));
        EXPECT_FALSE(fs::exists(prefsFile()));
        // With the name free again, a new value can be saved and has to survive another restart.
        Prefs::setInt("k", 5);
        EXPECT_TRUE(Prefs::save());
        restartEngine();
        EXPECT_EQ(Prefs::getInt("k"), 5);
    }
}

TEST_F(Storage, TwoDamagedPrefsFilesInARowAreBothKept) {
    const std::string aside = std::string(Prefs::kFileName) + Prefs::kAsideSuffix;
    // Three rounds on one folder. The log is not cleared between them, so the counts below span
    // all three and show one message for each kept file.
    for (const char* damage : {"first damage", "second damage", "third damage"}) {
        engine.reset();
        std::ofstream(prefsFile()) << damage;
        restartEngine();
        Prefs::getInt("k");
    }
    const auto kept = entriesStartingWith(dataDir, aside);
    ASSERT_EQ(kept.size(), 3u);
    std::set<std::string> contents;
    for (const auto& k : kept) {
        contents.insert(slurp(k));
        EXPECT_EQ(Log::count("moved it to \"" + k + "\""), 1) << k;
    }
    // Comparing as a set leaves out how the names sort; a file that replaced an earlier one would
    // be missing here.
    EXPECT_EQ(contents, (std::set<std::string>{"first damage", "second damage", "third damage"}));
}

TEST_F(Storage, AnUnreadablePrefsFileIsNeverReplacedAndSaidOnce) {
    Prefs::setInt("QL3", 1);
    Prefs::setInt("controlsPref", 2);
    ASSERT_TRUE(Prefs::save());
    engine.reset();
    const std::string before = slurp(prefsFile());
    std::filesystem::permissions(prefsFile(), std::filesystem::perms::none);
    {
        WithoutFileOverride asAPlayer;
        // Mode bits do not stop a privileged user, so the test only means something where the read
        // is really denied.
        if (!WithoutFileOverride::cannotRead(prefsFile())) GTEST_SKIP() << "this environment reads mode-000 files";
        Log::clear();
        restartEngine();
        EXPECT_EQ(Prefs::getInt("QL3"), 0);  // the defaults
        EXPECT_EQ(Log::count("Prefs: cannot read \"" + prefsFile() + "\" (Permission denied)"), 1);
        Prefs::setInt("controlsPref", 3);
        EXPECT_FALSE(Prefs::save());
        EXPECT_FALSE(Prefs::save());
        engine.reset();  // the engine's own last save
        // One line in total: the failed read is reported, while the two refused saves and the one
        // at shutdown add nothing.
        EXPECT_EQ(Log::count("Prefs:"), 1);
        // Neither an aside copy nor a temporary may appear: a file that cannot be read is not
        // known to be damaged.
        EXPECT_TRUE(entriesStartingWith(dataDir, std::string(Prefs::kFileName) + ".").empty());
    }
    // Reading has to be allowed again before the bytes can be compared.
    std::filesystem::permissions(prefsFile(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(slurp(prefsFile()), before);
    restartEngine();  // readable again: everything is back
    EXPECT_EQ(Prefs::getInt("QL3"), 1);
    // Still 2: the 3 set while the file was unreadable did not reach the disk.
    EXPECT_EQ(Prefs::getInt("controlsPref"), 2);
}

TEST_F(Storage, ADamagedPrefsFileThatCannotBeMovedAsideIsNotSavedOver) {
    engine.reset();
    std::ofstream(prefsFile()) << "{ damaged";
    // Without write permission on the folder the file can still be read, but no entry can be
    // renamed or created.
    std::filesystem::permissions(dataDir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        WithoutFileOverride asAPlayer;
        if (std::ofstream(dataDir + "/probe")) GTEST_SKIP() << "this environment writes read-only folders";
        Log::clear();
        restartEngine();
        EXPECT_EQ(Prefs::getInt("k"), 0);
        EXPECT_TRUE(Log::contains("could not be moved aside (Permission denied)"));
        EXPECT_FALSE(Log::contains("moved it to"));
        Prefs::setInt("k", 1);
        EXPECT_FALSE(Prefs::save());
        // Ended inside the block, so the shutdown save meets the read-only folder too.
        engine.reset();
    }
    // Needed for TearDown as well, which could not delete the entries otherwise.
    std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all);
    EXPECT_EQ(slurp(prefsFile()), "{ damaged");
}

// Values a hand edit or an older build can leave: each is refused alone, the rest still count.
TEST_F(Storage, OutOfRangePrefsValuesAreRefusedOneByOne) {
    struct Case {
        const char* key;
        const char* entry;
    };
    // Several sit just past a limit: 1e39 is above the largest float, about 3.4e38, and
    // -2147483649 is one below the smallest 32-bit integer. The others have the wrong type, two
    // kinds at once or no kind at all.
    const Case refused[] = {
        {"huge float", R"({"f": 1e39})"},        {"huge negative", R"({"f": -3.5e38})"},
        {"null float", R"({"f": null})"},        {"int of 2^40", R"({"i": 1099511627776})"},
        {"int below", R"({"i": -2147483649})"},  {"int of 2^64", R"({"i": 18446744073709551615})"},
        {"fraction", R"({"i": 1.5})"},           {"text int", R"({"i": "1"})"},
        {"number text", R"({"s": 3})"},          {"unknown kind", R"({"q": 1})"},
        {"two kinds", R"({"i": 1, "f": 2})"},    {"bare value", "7"},
    };
    // The kept numbers are the limits themselves, so a check that is one step too strict fails
    // here.
    std::string doc = R"({"kept int": {"i": -2147483648}, "kept float": {"f": 3.4028234663852886e+38}, "kept text": {"s": "eng"})";
    // Appends entries such as "huge float": {"f": 1e39}. The document stays valid JSON, so each
    // refusal concerns a value and not the file.
    for (const Case& c : refused) doc += std::string(", \"") + c.key + "\": " + c.entry;
    doc += "}";
    engine.reset();
    std::ofstream(prefsFile()) << doc;
    Log::clear();
    restartEngine();
    EXPECT_EQ(Prefs::getInt("kept int"), INT32_MIN);
    EXPECT_EQ(Prefs::getFloat("kept float"), FLT_MAX);
    EXPECT_EQ(Prefs::getString("kept text"), "eng");
    for (const Case& c : refused) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(Prefs::hasKey(c.key));
        EXPECT_EQ(Log::count(std::string("\"") + c.key + "\" is refused"), 1);
    }
    // A file with some bad values still counts as preferences and stays where it is.
    EXPECT_TRUE(entriesStartingWith(dataDir, std::string(Prefs::kFileName) + ".").empty());

    // What is written back is read back whole, without a refusal or a move.
    Prefs::setFloat("lastAdTime", std::numeric_limits<float>::infinity());
    // The smallest positive float, about 1.4e-45, is lost if the text form has too few digits or
    // small values become zero.
    Prefs::setFloat("tiny", std::numeric_limits<float>::denorm_min());
    ASSERT_TRUE(Prefs::save());
    Log::clear();
    restartEngine();
    EXPECT_EQ(Prefs::getFloat("kept float"), FLT_MAX);
    // JSON has no infinity, so that value does not come back and 0 is read.
    EXPECT_EQ(Prefs::getFloat("lastAdTime"), 0.0f);
    EXPECT_EQ(Prefs::getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // The log was cleared before the restart, so this shows that the file just written holds
    // nothing the reader would refuse.
    EXPECT_EQ(Log::warningCount(), 0);
}

TEST_F(Storage, LogLinesAndSavedTextsStayValidUtf8) {
    // A lone \xe9, a surrogate half (\xed\xa0\x80) and a code above U+10FFFF (\xf4\x90\x80\x80)
    // are not UTF-8 and become visible escapes byte by byte. The valid \xc3\xa9 and the tab stay,
    // while the bell control turns into \x07.
    Log::write(LogLevel::Error, std::string("path /tmp/caf\xe9/x \xc3\xa9 \xed\xa0\x80 \xf4\x90\x80\x80 bell\a\ttab"));
    EXPECT_EQ(Log::lines().back().text, "path /tmp/caf\\xe9/x \xc3\xa9 \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80 bell\\x07\ttab");
    Log::info("\xe6\xbc\xa2 and \xf0\x9f\x8f\x93 stay");
    EXPECT_EQ(Log::lines().back().text, "\xe6\xbc\xa2 and \xf0\x9f\x8f\x93 stay");
    // This byte cannot occur in UTF-8; the save must succeed all the same and leave a file that
    // loads. Only the key is checked, not its text.
    Prefs::setString("whatlang", "\xff");
    EXPECT_TRUE(Prefs::save());
    restartEngine();
    EXPECT_TRUE(Prefs::hasKey("whatlang"));
}

TEST_F(Storage, AtomicWriteUsesUniqueTemporariesAndLeavesNone) {
    namespace fs = std::filesystem;
    std::string path = dataDir + "/file.bin";
    // Another writer's temporary in the old fixed name is not touched by this write.
    std::ofstream(path + ".tmp") << "other writer";
    // The explicit length keeps the zero byte, which shows that the content is not handled as a C
    // string.
    ASSERT_TRUE(Platform::writeFileAtomic(path, std::string("a\0b", 3)));
    std::string back;
    ASSERT_TRUE(Platform::readFile(path, back));
    EXPECT_EQ(back, std::string("a\0b", 3));
    EXPECT_EQ(slurp(path + ".tmp"), "other writer");
    // The one entry left is the foreign .tmp file, so the write's own temporary is gone.
    EXPECT_EQ(entriesStartingWith(dataDir, "file.bin.").size(), 1u);
    // No folder can be made there; the failure is a return value.
    EXPECT_FALSE(Platform::writeFileAtomic("/proc/no/such/dir/file", "x"));
}

// Two writers of one file at once (what two games on one folder did): each write lands whole.
TEST_F(Storage, ConcurrentAtomicWritesNeverPublishAHalfWrittenFile) {
    const std::string path = dataDir + "/player.qbz";
    constexpr size_t kSize = 256 * 1024;
    std::atomic<bool> stop{false};
    std::atomic<int> failed{0}, torn{0}, reads{0};
    auto writer = [&](char fill) {
        // Each version is one letter repeated, so a mix of two writes shows up as a second letter
        // and a partial one as a wrong size.
        const std::string bytes(kSize, fill);
        for (int i = 0; i < 150; ++i)
            if (!Platform::writeFileAtomic(path, bytes)) ++failed;
    };
    std::thread reader([&] {
        while (!stop) {
            std::string got;
            // Before the first write lands there is no file; such rounds are passed over and not
            // counted.
            if (Platform::readDataFile(path, got) != Platform::ReadStatus::Ok) continue;
            ++reads;
            // The size is tested first, so got[0] is read only when there are bytes.
            if (got.size() != kSize || got.find_first_not_of(got[0]) != std::string::npos) ++torn;
        }
    });
    std::thread a(writer, 'a'), b(writer, 'b');
    a.join();
    b.join();
    // Set after both writers are done, so the reader runs alongside all 300 writes.
    stop = true;
    reader.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(torn, 0);
    // Without a single successful read, zero torn files would prove nothing.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(entriesStartingWith(dataDir, "player.qbz.").size(), 0u);
}

TEST_F(Storage, OneProcessOwnsTheDataFolder) {
    namespace fs = std::filesystem;
    // Stand-in for a second running game: a lock of its own on the folder's lock file.
    const std::string lockPath = dataDir + "/" + Platform::kLockFileName;
    int other = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    // A flock belongs to the opened file, not the process, so this second open competes as another
    // game would. It also shows that the fixture's engine holds no claim.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::write(other, "4242\n", 5), 5);
    std::ofstream(dataDir + "/player.qbz.tmp-Ab12Cd") << "half a save of the other one";
    std::string detail;
    EXPECT_EQ(Platform::claimDataFolder(&detail), Platform::Claim::InUse);
    EXPECT_EQ(detail, "process 4242");
    EXPECT_TRUE(fs::exists(dataDir + "/player.qbz.tmp-Ab12Cd"));  // it may still be renamed in place

    ::close(other);  // the other one ends (however it ends, the system drops its lock)
    EXPECT_EQ(Platform::claimDataFolder(&detail), Platform::Claim::Claimed);
    EXPECT_FALSE(fs::exists(dataDir + "/player.qbz.tmp-Ab12Cd"));  // left by a killed writer
    // A separate descriptor tests the claim from outside: refused while it is held, granted once
    // it is released.
    int third = ::open(lockPath.c_str(), O_RDWR);
    EXPECT_NE(::flock(third, LOCK_EX | LOCK_NB), 0);
    Platform::releaseDataFolder();
    EXPECT_EQ(::flock(third, LOCK_EX | LOCK_NB), 0);
    ::close(third);
}

TEST(RandomSource, RangesAndDeterminism) {
    Random::initState(42);
    int counts[3] = {};
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 30000; ++i) {
        int r = Random::range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        ++counts[r];
        float f = Random::range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        // Each edge slice is 0.001 of a width of 2, so about 15 of the 30000 draws should land in
        // it.
        sawMin |= f < -0.999f;
        sawMax |= f > 0.999f;
    }
    // A third of 30000 is 10000, and the standard deviation is about 82, so 400 is a wide margin;
    // the fixed seed makes the outcome repeatable.
    for (int c : counts) EXPECT_NEAR(c, 10000, 400);
    EXPECT_TRUE(sawMin && sawMax);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::range(5, 5), 5);
    Random::initState(7);
    uint64_t a = Random::nextBits();
    Random::initState(7);
    EXPECT_EQ(Random::nextBits(), a);
}

TEST(ResourceRegistry, GeneratesLazilyAndChecksTypes) {
    int built = 0;
    Resources::addGenerator<std::string>("Test/Text", [&] {
        ++built;
        return std::make_shared<std::string>("hello");
    });
    EXPECT_EQ(built, 0);
    ASSERT_NE(Resources::load<std::string>("Test/Text"), nullptr);
    EXPECT_EQ(*Resources::load<std::string>("Test/Text"), "hello");
    // Two loads, one build: the first result is kept and handed out again.
    EXPECT_EQ(built, 1);
    Log::setEcho(false);
    EXPECT_EQ(Resources::load<int>("Test/Text"), nullptr);
    EXPECT_EQ(Resources::load<std::string>("Test/Missing"), nullptr);
}

TEST(PlatformLinks, OnlySafeSchemesAndNeverAShell) {
    Log::setEcho(false);
    // The list is shared by the whole process and may hold earlier links, so only its growth is
    // checked.
    size_t before = Platform::openedURLs().size();
    Platform::openURL("https://example.invalid/page?a=1;rm -rf");
    Platform::openURL("file:///etc/passwd");
    Platform::openURL("javascript:alert(1)");
    ASSERT_EQ(Platform::openedURLs().size(), before + 1);
    EXPECT_EQ(Platform::openedURLs().back(), "https://example.invalid/page?a=1;rm -rf");
}
