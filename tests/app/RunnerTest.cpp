// The runner as other tests use it: input scripts (parsing, taps, warnings), the report's outside
// view and the log file, the command line, and the whole flow start -> home menu -> match ->
// result -> "Home" -> home menu played through the input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Headless.h"
#include "app/InputScript.h"
#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/ui/Image.h"
#include "game/core/Names.h"
#include "game/profile/Logging.h"
#include "game/profile/PrefKeys.h"
#include "game/ui/StaticScript.h"

namespace {

namespace fs = std::filesystem;

// The test name, the leaf and the process id together keep tests that run in parallel processes
// apart. An old folder of the same name is emptied first, since a process id can come back and
// stored data from an earlier run would change what a first launch does.
std::string tempDir(const char* leaf) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path dir = fs::temp_directory_path() / "tt-runner-tests" / (std::string(info->name()) + "-" + leaf + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// line runs.
void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// A file that cannot be opened gives an empty text, which the JSON parser then rejects with an
// exception.
std::string read(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

// These values belong to the process, not to an engine, so they outlive a run and would leak from
// one test into the next. A test that runs the game inside this process calls this first.
void resetProcessValues() {
    StaticScript::savedVariable = 0;
    Logging::beginRun();
    eng::Log::setEcho(false);
}

// Eight lines give six steps, as the comment line and the blank line count for nothing. A time
// with a plus is added to that of the step written before it, and the steps are then sorted by
// time.
TEST(InputScript, EveryStepParsesAndTimesMayBeRelative) {
    std::vector<app::ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(app::parseInputScript("# menu\n"
                                      "1.5 tap 100 200\n"
                                      "\n"
                                      "+0.5 tap \"Canvas/Panel1/Button1\"   # the control panel\n"
                                      "3 swipe 10 20 30 40 0.25\n"
                                      "+1 key Escape 0.6\n"
                                      "2 key S\n"
                                      "9 end\n",
                                      steps, error))
        << error;
    // Fatal on failure, because the checks below index up to steps[5].
    ASSERT_EQ(steps.size(), 6u);
    using K = app::ScriptStep::Kind;
    // Sorted by time: the key at 2 comes before the swipe at 3.
    EXPECT_EQ(steps[0].kind, K::TapPoint);
    EXPECT_EQ(steps[0].from.y, 200.0f);
    EXPECT_EQ(steps[1].kind, K::TapObject);
    EXPECT_EQ(steps[1].object, "Canvas/Panel1/Button1");
    // 1.5 + 0.5. The "key S" step also stands at 2, and the tap written earlier stays ahead of it.
    EXPECT_DOUBLE_EQ(steps[1].at, 2.0);
    EXPECT_EQ(steps[2].kind, K::Key);
    EXPECT_EQ(steps[2].key, eng::Key::S);
    EXPECT_EQ(steps[3].kind, K::Swipe);
    EXPECT_DOUBLE_EQ(steps[3].seconds, 0.25);
    // 3 + 1: the time counts from the swipe written just above it in the script, and the later
    // line "2 key S" has no part in it.
    EXPECT_DOUBLE_EQ(steps[4].at, 4.0);
    EXPECT_DOUBLE_EQ(steps[4].seconds, 0.6);
    EXPECT_EQ(steps[5].kind, K::End);
}

TEST(InputScript, AMalformedLineIsAnErrorNamingIt) {
    struct Case {
        const char* line;
        const char* says;
    };
    // Besides broken syntax, the rows cover values that are numbers but out of range: a negative
    // time, a swipe lasting 0 seconds, a key held for -1, and 1e999, which overflows a double.
    const Case cases[] = {
        {"tap 1 2", "not a time"},
        {"-1 tap 1 2", "not a time"},
        {"1", "needs a step"},
        {"1 tap", "tap needs"},
        {"1 tap 1 2 3", "tap needs"},
        {"1 swipe 1 2 3", "swipe needs"},
        {"1 swipe 1 2 3 4 0", "swipe needs"},
        {"1 key Enter", "key needs"},
        {"1 key Escape -1", "key needs"},
        {"1 jump", "unknown step"},
        {"1 end now", "end takes nothing"},
        {"1 tap \"Open", "quote"},
        {"1e999 tap 1 2", "not a time"},
    };
    for (const Case& c : cases) {
        std::vector<app::ScriptStep> steps;
        std::string error;
        // A good step and a comment come first, so the bad line is number 3. This shows that
        // comment lines are counted and that one bad line refuses a script with good ones in it.
        EXPECT_FALSE(app::parseInputScript(std::string("0 tap 1 1\n# fine\n") + c.line + "\n", steps, error)) << c.line;
        EXPECT_NE(error.find("line 3: "), std::string::npos) << c.line << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
    }
}

TEST(Runner, AScriptedRunReportsScenesStoredDataTheInterfaceAndItsWarnings) {
    resetProcessValues();
    const std::string dir = tempDir("run");
    write(dir + "/script.txt",
          "0.3 tap \"CanvasConsent/Panel/ButtonNotNow\"\n"  // a first launch asks first
          "0.5 tap TapAnywhere\n"
          "2.5 tap ButtonLegends\n"
          "2.8 tap BttnLegendsClose\n"
          "3.0 tap \"Canvas/FPSText\"\n"  // lands on the sponsor banner under it
          "3.2 tap \"CanvasPre1xbetEntry/Panel/ButtonCancel\"\n"
          "3.5 tap NoSuchButton\n"
          "4.0 end\n");
    app::RunOptions o;
    o.headless = true;
    o.dataDir = dir + "/data";
    o.inputPath = dir + "/script.txt";
    o.reportPath = dir + "/report.json";
    o.logPath = dir + "/log.txt";
    // Runs inside this process and returns the status. Fatal on failure, since everything below is
    // read from the files the run writes.
    ASSERT_EQ(app::runHeadless(o), 0);

    nlohmann::json r = nlohmann::json::parse(read(o.reportPath));
    ASSERT_EQ(r["scenesLoaded"].size(), 1u);
    EXPECT_EQ(r["scenesLoaded"][0]["name"], scenes::kStartMenu) << "the home menu is the default scene";
    EXPECT_GT(r["scenesLoaded"][0]["loadMillis"].get<double>(), 0.0);
    EXPECT_EQ(r["profile"]["firstTime"], 1) << "the launch was counted and saved";
    EXPECT_EQ(r["profile"]["Paddle"], 1);
    EXPECT_EQ(r["prefs"][prefkeys::kAudioListener], 1) << "the sound switch stored on";
    EXPECT_TRUE(r["openedURLs"].empty()) << "the sponsor's confirmation was cancelled";
    EXPECT_FALSE(r["quit"].get<bool>());
    // The script ends at 4.0, which leaves 0.1 s of slack for the frames around it.
    EXPECT_LT(r["simulatedSeconds"].get<double>(), 4.1) << "end stops the run";

    std::vector<std::string> names;
    for (const auto& o2 : r["interactable"]) names.push_back(o2["name"]);
    // This check also backs the loop further down, which would pass without testing anything if
    // ButtonPlay were missing from the list.
    EXPECT_NE(std::find(names.begin(), names.end(), "ButtonPlay"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "TapAnywhere"), names.end()) << "the opening page is gone";
    for (const auto& o2 : r["interactable"])
        if (o2["name"] == "ButtonPlay") {
            EXPECT_EQ(o2["text"], "Play Match");
            EXPECT_GT(o2["rect"][2].get<double>(), 100.0);
        }

    // Of the seven taps only two may warn: the one on FPSText, fifth line of the script, and the
    // one on NoSuchButton. A warning does not stop the script, as the steps after the fifth line
    // still run.
    ASSERT_EQ(r["inputWarnings"].size(), 2u) << r["inputWarnings"].dump();
    EXPECT_NE(r["inputWarnings"][0].get<std::string>().find("line 5"), std::string::npos);
    EXPECT_NE(r["inputWarnings"][0].get<std::string>().find("its canvas is hidden"), std::string::npos);
    EXPECT_NE(r["inputWarnings"][1].get<std::string>().find("no active object \"NoSuchButton\""), std::string::npos);

    const std::string log = read(o.logPath);
    const size_t hidden = log.find(" warning input script t=3.00 line 5");
    ASSERT_NE(hidden, std::string::npos) << log;
    // Goes back to the start of the line that holds the warning. On the first line of the log
    // rfind gives npos, and npos + 1 wraps to 0, which is again the right start.
    EXPECT_EQ(log.substr(log.rfind('\n', hidden) + 1, 5), "3.000") << "the line carries the time of the tap";
    EXPECT_NE(log.find("info scene \"StartMenu_B2\" loaded"), std::string::npos);
}

TEST(Runner, TheBackKeyHeldInTheMenuQuitsTheRun) {
    resetProcessValues();
    const std::string dir = tempDir("quit");
    write(dir + "/script.txt", "0.3 tap \"CanvasConsent/Panel/ButtonNotNow\"\n0.5 tap TapAnywhere\n2.5 key Escape 1.0\n");
    app::RunOptions o;
    o.headless = true;
    o.dataDir = dir + "/data";
    o.inputPath = dir + "/script.txt";
    o.reportPath = dir + "/report.json";
    // Far beyond the expected end, so a run that ignores the key would reach 60 s and fail the
    // time check instead of passing by running out.
    o.seconds = 60;
    ASSERT_EQ(app::runHeadless(o), 0);
    nlohmann::json r = nlohmann::json::parse(read(o.reportPath));
    EXPECT_TRUE(r["quit"].get<bool>());
    // The key goes down at 2.5 and is held for 1.0 s, so the run has to end before the key would
    // be released at 3.5.
    EXPECT_LT(r["simulatedSeconds"].get<double>(), 3.5);
}

TEST(Runner, TheCommandLineListsTheFlagsAndRefusesABadScriptNamingTheLine) {
    const std::string dir = tempDir("cli");
    const std::string bin = TT_STADIUM_BINARY;
    // Goes through a shell to test the built program itself, with its real exit status. stderr is
    // merged into the output, so messages and help text are searched the same way. The result is
    // -1 when the shell could not be started.
    auto run = [](const std::string& cmd, std::string& out) {
        FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
        char buf[512];
        while (p && std::fgets(buf, sizeof buf, p)) out += buf;
        return p ? WEXITSTATUS(::pclose(p)) : -1;
    };
    std::string help;
    EXPECT_EQ(run(bin + " --help", help), 0);
    for (const char* flag : {"--input FILE", "--log FILE", "--report", "scenes loaded", "interactable", "<time> key"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    write(dir + "/bad.txt", "1 tap TapAnywhere\n2 tapp 3 4\n");
    std::string bad;
    EXPECT_EQ(run(bin + " --headless --data-dir " + dir + "/data --input " + dir + "/bad.txt", bad), 2);
    EXPECT_NE(bad.find("line 2: unknown step \"tapp\""), std::string::npos) << bad;
}

// The whole program as a player goes through it: the opening page, Play, a match the bot plays
// through the touch input, the result panel's Home, and the home menu again.
TEST(Flow, StartHomeMenuMatchResultHomeAndBackToTheMenu) {
    resetProcessValues();
    const std::string dir = tempDir("flow");
    // done() reads a flag of the whole process. Left set by an earlier match, it would end the
    // loop below before this match had begun.
    eng::RunReport::clear();
    eng::EngineConfig cfg;
    cfg.dataDir = dir + "/data";
    eng::Engine engine(cfg);
    std::vector<app::ScriptStep> steps;
    std::string error;
    // The script goes only as far as pressing Play; from there the bot supplies the touches.
    ASSERT_TRUE(app::parseInputScript("0.3 tap \"CanvasConsent/Panel/ButtonNotNow\"\n0.5 tap TapAnywhere\n2.5 tap ButtonPlay\n", steps, error));
    app::ScriptedInput script(std::move(steps));
    bot::AutoplayBot bot(1.0f, 7);
    // The bot needs both names: the first for the ready button of the match, the second for the
    // way home from the result panel.
    bot.buttonsToPress = {tags::kBttnRdy, "BttnHome"};
    // The input is given pointers to objects that stay owned by this test, so both sources must
    // live until they are removed below.
    engine.input().addSource(&script);
    engine.input().addSource(&bot);
    ASSERT_TRUE(engine.loadSceneNow(app::defaultScene()));
    while (!eng::RunReport::done() && engine.time().unscaledTime < 1800) engine.frame();
    // The loop above ends either with a decided match or after 1800 s of engine time, and this
    // tells the two apart.
    ASSERT_TRUE(eng::RunReport::done()) << "the match never finished";
    // The result words open their panel on a touch, as a player taps once the words are up;
    // then the bot presses the panel's Home.
    const eng::Vec2 centre{640, 360};
    // At most 30 more seconds of engine time for the way home, so a panel that never opens fails
    // the test instead of hanging it.
    const double end = engine.time().unscaledTime + 30;
    while (engine.sceneLoads().size() < 3 && engine.time().unscaledTime < end) {
        engine.runSeconds(1.0);
        // Down and up each get a frame of their own, so that the engine sees a finger resting on
        // the screen and then leaving it. The tap is repeated about once a second, because the
        // moment the result words appear is not known here, and it stops with the third scene
        // load.
        engine.input().pointerDown(app::ScriptedInput::kFinger, centre);
        engine.frame();
        engine.input().pointerUp(app::ScriptedInput::kFinger, centre);
        engine.frame();
    }
    engine.runSeconds(0.5);
    // The bot and the script were created after the engine and are destroyed before it, so they
    // are taken out while they still exist.
    engine.input().removeSource(&bot);
    engine.input().removeSource(&script);

    // Exactly three: a tap too many that opened another scene would fail here, as would a flow
    // stuck in the match.
    ASSERT_EQ(engine.sceneLoads().size(), 3u) << "at " << engine.time().unscaledTime << " s in \"" << engine.scene().name() << "\"";
    EXPECT_EQ(engine.sceneLoads()[0].name, scenes::kStartMenu);
    EXPECT_EQ(engine.sceneLoads()[1].name, scenes::kStandardMatch);
    EXPECT_EQ(engine.sceneLoads()[2].name, scenes::kStartMenu);
    EXPECT_TRUE(eng::RunReport::done()) << "the match was decided before going home";
    // It was set to 0 at the start of the test, so the 2 comes from this flow.
    EXPECT_EQ(StaticScript::savedVariable, 2) << "the menu knows it comes from a match";
    EXPECT_FALSE(engine.scene().find("IntroImage", true)->getComponent<eng::Image>()->enabled());
    // A warning would mean that one of the three scripted taps missed its object, even if the flow
    // got through some other way.
    EXPECT_TRUE(script.warnings().empty());
}

}  // namespace
