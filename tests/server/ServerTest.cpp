// tt-stadium-server: the reply format of its clock, the routes (time, configuration, the
// loopback-only admin route) and the command line of the real program.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "server/StadiumServer.h"
#include "tests/game/economy/ServerProcess.h"

namespace {

using namespace ttserver;

// Valid texts must survive parsing and formatting unchanged. February 29 passes in 2028, a leap
// year, and fails in 2027. The other rejects are month 13, hour 24, a month without its leading
// zero, a space in place of the slash, and empty text.
TEST(ServerClock, FormatsAndReadsTheReplyFormat) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"06-15-2026/10:04:05", true},  {"02-29-2028/23:59:59", true},  {"01-01-1970/00:00:00", true},
                 {"02-29-2027/10:00:00", false}, {"13-01-2026/10:00:00", false}, {"06-15-2026/24:00:00", false},
                 {"6-15-2026/10:00:00", false},  {"06-15-2026 10:00:00", false}, {"", false}};
    for (const Case& c : cases) {
        const auto t = parseServerTime(c.text);
        EXPECT_EQ(t.has_value(), c.valid) << c.text;
        if (t) {
            EXPECT_EQ(formatServerTime(*t), c.text);
        }
    }
}

// advance() takes seconds and may go backwards: 15 seconds after 23:59:50 crosses into the new
// year at 00:00:05, and -86400 goes back exactly one day.
TEST(ServerClock, AFixedClockStandsStillUntilMoved) {
    ServerClock clock(*parseServerTime("12-31-2026/23:59:50"));
    EXPECT_EQ(formatServerTime(clock.now()), "12-31-2026/23:59:50");
    clock.advance(15);
    EXPECT_EQ(formatServerTime(clock.now()), "01-01-2027/00:00:05");
    clock.advance(-86400);
    EXPECT_EQ(formatServerTime(clock.now()), "12-31-2026/00:00:05");
    clock.setFixed(*parseServerTime("03-01-2028/12:00:00"));
    EXPECT_EQ(formatServerTime(clock.now()), "03-01-2028/12:00:00");
}

TEST(ServerClock, TheSystemClockIsAValidReply) {
    ServerClock clock;
    EXPECT_TRUE(parseServerTime(formatServerTime(clock.now())).has_value());
}

// The refused list includes 127 as the last and as the second octet, so a plain search for "127"
// would fail here. An IPv4-mapped address is judged by the IPv4 address inside it.
TEST(StadiumServer, OnlyLoopbackPeersMayMoveTheClock) {
    for (const char* a : {"127.0.0.1", "127.1.2.3", "::1", "::ffff:127.0.0.1"}) EXPECT_TRUE(StadiumServer::isLoopback(a)) << a;
    for (const char* a : {"10.0.0.1", "192.168.1.127", "::ffff:10.0.0.1", "", "1.127.0.0"}) EXPECT_FALSE(StadiumServer::isLoopback(a)) << a;
}

// The pid in the name keeps parallel runs apart. The temporary stream closes at the end of its
// statement, so the bytes are written before the path is returned; a repeated name overwrites the
// earlier file.
std::string writeFile(const std::string& name, const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::ofstream(path) << bytes;
    return path.string();
}

TEST(StadiumServer, ReadsTheRemoteMessageFromItsConfigFile) {
    std::string why;
    // The unknown key "other" is there to show that extra entries do not make a file invalid.
    const auto good = loadConfigFile(writeFile("tt-server-good.json", R"({"LED_MSG": "Finals tonight", "other": 3})"), &why);
    ASSERT_TRUE(good.has_value()) << why;
    EXPECT_EQ(good->ledMessage, "Finals tonight");
    EXPECT_EQ(loadConfigFile(writeFile("tt-server-empty.json", "{}"), &why)->ledMessage, "");
    for (const char* bad : {"[1, 2]", "not json", R"({"LED_MSG": 5})"}) {
        // Cleared on each pass so that the reason checked below comes from this file and not from
        // the one before.
        why.clear();
        EXPECT_FALSE(loadConfigFile(writeFile("tt-server-bad.json", bad), &why).has_value()) << bad;
        EXPECT_FALSE(why.empty());
    }
    EXPECT_FALSE(loadConfigFile("/nonexistent/tt-server.json", &why).has_value());
}

// The steps share one server process, so their order matters: each expected time builds on the
// change before it. Every accepted admin change is read back through /time to show that the clock
// itself moved, not just the reply.
TEST(StadiumServerProgram, AnswersTimeAndConfigAndMovesItsClockFromThisMachine) {
    const std::string config = writeFile("tt-server-run.json", R"({"LED_MSG": "Welcome to the stadium"})");
    economy_test::ServerProcess server({"--fixed-time", "06-15-2026/10:00:00", "--config", config});
    ASSERT_TRUE(server.running());
    int status = 0;
    EXPECT_EQ(server.get("/time", &status), "06-15-2026/10:00:00");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(server.get("/config", &status), R"({"LED_MSG":"Welcome to the stadium"})");
    // 3600 seconds take 10:00 to 11:00. The admin reply ends in a newline, while the /time reply
    // has none.
    EXPECT_EQ(server.admin("advance=3600"), "06-15-2026/11:00:00\n");
    EXPECT_EQ(server.get("/time"), "06-15-2026/11:00:00");
    EXPECT_EQ(server.admin("set=01-02-2027/03:04:05"), "01-02-2027/03:04:05\n");
    EXPECT_EQ(server.get("/time"), "01-02-2027/03:04:05");
    // Refused changes leave the clock as it was.
    EXPECT_EQ(server.admin("set=02-30-2027/00:00:00"), "");
    EXPECT_EQ(server.admin("advance=soon"), "");
    EXPECT_EQ(server.get("/time"), "01-02-2027/03:04:05");
    server.get("/nothing-here", &status);
    EXPECT_EQ(status, 404);
}

// Each command line has one fault: an unreadable time, a port above 65535, a config file that does
// not exist, or an unknown option.
TEST(StadiumServerProgram, ABadCommandLineIsRefused) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"--fixed-time", "tomorrow"}, {"--port", "70000"}, {"--config", "/nonexistent/x.json"}, {"--bogus", "1"}}) {
        std::string cmd = std::string(TT_SERVER_EXE);
        // The quotes keep the shell from splitting or expanding an argument; they work because no
        // argument here contains a single quote.
        for (auto& a : args) cmd += " '" + a + "'";
        cmd += " >/dev/null 2>&1";
        const int rc = std::system(cmd.c_str());
        // std::system returns a wait status, and the exit code in it has meaning only after a
        // normal exit. Expecting exactly 2 also tells a refusal from the shell's 127 for a program
        // it cannot find.
        EXPECT_TRUE(WIFEXITED(rc));
        EXPECT_EQ(WEXITSTATUS(rc), 2) << cmd;
    }
}

}  // namespace
