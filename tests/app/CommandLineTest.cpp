// The runner's command line as a player or a script types it: every bad value is refused with a
// message that names the flag, and exit status 2, before anything runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Child.h"
#include "tests/game/GameTestEngine.h"

namespace {
const std::string kGame = TT_STADIUM_EXE;

// One refused command line: the flag under test, with its value if it has one.
struct Case {
    std::vector<std::string> args;
    const char* message;  ///< part of what it must say on stderr
};
}  // namespace

TEST(CommandLine, BadValuesAreRefusedWithAMessageAndExitTwo) {
    // The values aim at number parsers that are too lenient. 18446744073709551616 is 2^64, one
    // more than the largest seed. 4294967360 is 2^32 + 64, so cut to 32 bits it would become 64,
    // an allowed side. strtod would take "nan", "inf" and "0x10", and " 7" starts with a blank
    // that the strto functions skip. For several flags the first row holds the full sentence with
    // the value quoted back, and later rows only its start.
    const Case cases[] = {
        {{"--seed", "1e30"}, "--seed expects a whole number from 0 to 18446744073709551615, not \"1e30\""},
        {{"--seed", "nan"}, "--seed expects a whole number"},
        {{"--seed", "inf"}, "--seed expects a whole number"},
        {{"--seed", "-1"}, "--seed expects a whole number"},
        {{"--seed", "1.5"}, "--seed expects a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed expects a whole number"},
        {{"--seed", " 7"}, "--seed expects a whole number"},
        {{"--frames", "1e30"}, "--frames expects a frame count from 0 to 1000000000, not \"1e30\""},
        {{"--frames", "nan"}, "--frames expects a frame count"},
        {{"--frames", "-5"}, "--frames expects a frame count"},
        {{"--max-fps", "inf"}, "--max-fps expects a frame rate from 0 to 1000, not \"inf\""},
        {{"--max-fps", "-1"}, "--max-fps expects a frame rate"},
        {{"--max-fps", "60.5"}, "--max-fps expects a frame rate"},
        {{"--seconds", "inf"}, "--seconds expects seconds from 0 to 10000000, not \"inf\""},
        {{"--seconds", "nan"}, "--seconds expects seconds"},
        {{"--seconds", "-1"}, "--seconds expects seconds"},
        {{"--seconds", "1e400"}, "--seconds expects seconds"},
        {{"--seconds", "5s"}, "--seconds expects seconds"},
        {{"--seconds", "0x10"}, "--seconds expects seconds"},
        {{"--at", "nan"}, "--at expects seconds"},
        {{"--size", "1280x720junk"}, "--size expects WxH such as 1280x720, each side from 64 to 16384, not \"1280x720junk\""},
        {{"--size", "4294967360x720"}, "--size expects WxH"},
        {{"--size", "32x720"}, "--size expects WxH"},
        {{"--size", "1280x"}, "--size expects WxH"},
        {{"--size", "-1280x720"}, "--size expects WxH"},
        {{"--autoplay", "1.5"}, "--autoplay expects a skill from 0 to 1, not \"1.5\""},
        {{"--autoplay", "nan"}, "--autoplay expects a skill from 0 to 1"},
        {{"--autoplay", "-0.5"}, "--autoplay expects a skill from 0 to 1"},
        {{"--data-dir", ""}, "--data-dir needs a folder, not an empty text"},
        {{"--scene", ""}, "--scene needs a scene name, not an empty text"},
        {{"--report", ""}, "--report needs a file, not an empty text"},
        {{"--lang", ""}, "--lang needs a language name, not an empty text"},
        {{"--seed"}, "--seed needs a whole number"},
        {{"--bogus"}, "unknown option \"--bogus\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {kGame, "--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string err;
        // A row may hold a flag alone, such as the last "--seed", so the value is added to the
        // trace only when there is one.
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " \"" + c.args[1] + "\"" : ""));
        // A game that could not be started gives -1 here, so it cannot pass for a refusal.
        EXPECT_EQ(Child::run(args, nullptr, &err), 2);
        // Searched for, not compared whole, so other text on stderr does not matter.
        EXPECT_NE(err.find(std::string("tt-stadium: ") + c.message), std::string::npos) << err;
    }
}

// 18446744073709551615 is 2^64 - 1: a detour through a double would round it to 2^64, and a signed
// 64-bit number cannot hold it. The size 16384x64 takes the largest and the smallest side at once.
TEST(CommandLine, TheWidestGoodValuesAreTakenAsWritten) {
    const std::string dir = game_test::freshDataDir("tt-app-tests");
    const std::string report = dir + "/r.json";
    std::filesystem::create_directories(dir);
    // Fatal on failure, because the steps below parse the report this run has to leave behind.
    ASSERT_EQ(Child::run({kGame, "--headless", "--data-dir", dir, "--seed", "18446744073709551615", "--frames", "3",
                          "--size", "16384x64", "--autoplay", "0", "--report", report}),
              0);
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    // Read back as unsigned 64-bit, the only standard width that holds this seed exactly.
    EXPECT_EQ(r["seed"].get<uint64_t>(), 18446744073709551615u);
    EXPECT_EQ(r["frames"].get<int>(), 3);
    std::filesystem::remove_all(dir);
}

// The two targets fail at different steps: /dev/full opens but refuses the written bytes for lack
// of space, while the /proc path cannot be opened at all. Both must give 1, not the 2 of a bad
// command line, since the arguments themselves are valid.
TEST(CommandLine, AReportThatCannotBeWrittenIsAFailedRun) {
    const std::string dir = game_test::freshDataDir("tt-app-tests");
    std::filesystem::create_directories(dir);
    for (const char* target : {"/dev/full", "/proc/no/such/folder/r.json"}) {
        SCOPED_TRACE(target);
        std::string err;
        EXPECT_EQ(Child::run({kGame, "--headless", "--data-dir", dir, "--frames", "2", "--report", target}, nullptr, &err),
                  1);
        EXPECT_NE(err.find(std::string("cannot write the report to \"") + target + "\""), std::string::npos) << err;
    }
    std::filesystem::remove_all(dir);
}

// Bytes that are not UTF-8 reach log lines through a language name, a damaged preferences file
// and a data folder named in another encoding; the report carries them escaped.
TEST(CommandLine, AReportHoldsLogLinesThatAreNotUtf8) {
    const std::string base = game_test::freshDataDir("tt-app-tests");
    // A lone 0xE9 is an accented e in Latin-1 but an incomplete sequence in UTF-8. The report goes
    // into `base`, so its own path stays plain ASCII.
    const std::string dir = base + "/caf\xe9";
    std::filesystem::create_directories(dir);
    // Damaged twice over: the JSON breaks off inside a string, and that string holds 0xFF, a byte
    // that never occurs in UTF-8.
    std::ofstream(dir + "/prefs.json") << "{\"whatlang\": {\"s\": \"\xff";
    const std::string report = base + "/r.json";
    std::string err;
    ASSERT_EQ(Child::run({kGame, "--headless", "--data-dir", dir, "--frames", "2", "--lang", "\xff\xfe", "--report", report},
                         nullptr, &err),
              0)
        << err;
    std::ifstream in(report);
    nlohmann::json r = nlohmann::json::parse(in);  // throws on bytes that are not UTF-8
    std::string lines;
    // Joined into one text, so the checks do not depend on the number or order of the warnings.
    for (const auto& l : r["warningLines"]) lines += l.get<std::string>() + "\n";
    // The doubled backslashes look for the visible characters \xff, four for each byte, not for
    // the raw byte.
    EXPECT_NE(lines.find("unknown language \"\\xff\\xfe\""), std::string::npos) << lines;
    EXPECT_NE(lines.find(base + "/caf\\xe9/prefs.json"), std::string::npos) << lines;
    std::filesystem::remove_all(base);
}
