#include <filesystem>
#include <fstream>

#include "TestEngine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

using namespace eng;

namespace {
class Storage : public EngineTest {
protected:
    std::string prefsFile() const { return dataDir + "/" + Prefs::kFileName; }
    void restartEngine() {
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

TEST_F(Storage, ACorruptPrefsFileIsSetAsideNotACrash) {
    const char* bad[] = {"{ not json", "[1,2,3]", "{\"k\": {\"i\": \"text\"}}", ""};
    for (const char* content : bad) {
        SCOPED_TRACE(content);
        engine.reset();
        std::filesystem::create_directories(dataDir);
        std::ofstream(prefsFile()) << content;
        Log::clear();
        EngineConfig cfg;
        cfg.dataDir = dataDir;
        engine = std::make_unique<Engine>(cfg);
        EXPECT_EQ(Prefs::getInt("k"), 0);
        EXPECT_TRUE(Log::contains("unreadable"));
        EXPECT_TRUE(std::filesystem::exists(prefsFile() + ".corrupt"));
        Prefs::setInt("k", 5);
        EXPECT_TRUE(Prefs::save());
        restartEngine();
        EXPECT_EQ(Prefs::getInt("k"), 5);
        std::filesystem::remove(prefsFile() + ".corrupt");
    }
}

TEST_F(Storage, AtomicWriteLeavesNoTemporaryFile) {
    std::string path = dataDir + "/file.bin";
    ASSERT_TRUE(Platform::writeFileAtomic(path, std::string("a\0b", 3)));
    std::string back;
    ASSERT_TRUE(Platform::readFile(path, back));
    EXPECT_EQ(back, std::string("a\0b", 3));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_FALSE(Platform::writeFileAtomic("/proc/no/such/dir/file", "x"));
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
        sawMin |= f < -0.999f;
        sawMax |= f > 0.999f;
    }
    for (int c : counts) EXPECT_NEAR(c, 10000, 400);
    EXPECT_TRUE(sawMin && sawMax);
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
    EXPECT_EQ(built, 1);
    Log::setEcho(false);
    EXPECT_EQ(Resources::load<int>("Test/Text"), nullptr);
    EXPECT_EQ(Resources::load<std::string>("Test/Missing"), nullptr);
}

TEST(PlatformLinks, OnlySafeSchemesAndNeverAShell) {
    Log::setEcho(false);
    size_t before = Platform::openedURLs().size();
    Platform::openURL("https://example.invalid/page?a=1;rm -rf");
    Platform::openURL("file:///etc/passwd");
    Platform::openURL("javascript:alert(1)");
    ASSERT_EQ(Platform::openedURLs().size(), before + 1);
    EXPECT_EQ(Platform::openedURLs().back(), "https://example.invalid/page?a=1;rm -rf");
}
