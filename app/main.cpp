// tt-stadium: the game window, or the same frames headless on a fixed clock.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Headless.h"
#include "app/RunOptions.h"
#include "app/StatsPng.h"
#include "app/StrictParse.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace {

// Turns the command line into one RunOptions and hands it to the windowed or the headless runner,
// whose result becomes the exit status. Control runs in a fixed order: parse the arguments, answer
// --help, claim the data folder, then start a run. A step that returns a non-zero status ends the
// program there, so a run starts only with a fully parsed command line. The parser fills the
// options and prints the reason for each refusal itself, which leaves main with nothing but
// statuses to pass on.
const char* kUsage =
    "Usage: tt-stadium [options]\n"
    "  --scene NAME        scene to start in (exact name, e.g. \"Stadium_V C7 B\")\n"
    "  --seed N            seed of the random source (default 1)\n"
    "  --data-dir DIR      folder for the profile and stored preferences\n"
    "  --lang NAME         language by its English name, e.g. \"German\"\n"
    "  --size WxH          window or headless screen size (default 1280x720)\n"
    "  --headless          no window: run on a fixed 60 Hz clock as fast as possible\n"
    "  --autoplay [SKILL]  a bot plays through the touch input (skill 0..1, default 1)\n"
    "  --seconds S         stop after S seconds (headless: simulated)\n"
    "  --frames N          stop after N frames\n"
    "  --report FILE       headless: write a JSON report of the run\n"
    "  --stats-png FILE    headless: the match statistics (landing map, rally lengths) as a PNG\n"
    "  --screenshot FILE   render, save a PNG and exit (see --at)\n"
    "  --at S              when to take the screenshot, in seconds (default 1)\n"
    "  --max-fps N         window frame-rate cap (default 60, 0 uncapped)\n"
    "  --input FILE        play a script of timed input lines (headless and in the window;\n"
    "                      combines with --autoplay). One step per line, # starts a comment:\n"
    "                        <time> tap <x> <y>            screen pixels from the bottom-left\n"
    "                        <time> tap <name|tag|path>    the object's on-screen centre\n"
    "                        <time> swipe <x1> <y1> <x2> <y2> [<seconds>]\n"
    "                        <time> key <Escape|S|R|Space> [<seconds held>]\n"
    "                        <time> end                    stop the run\n"
    "                      <time>: unscaled seconds from the start, or +<seconds> after the\n"
    "                      line before. A malformed line is an error naming it (exit 2).\n"
    "  --log FILE          write every log line with its time\n"
    "  --help              this text\n"
    "\n"
    "The --report JSON also lists the scenes loaded (with times), the profile and the stored\n"
    "preferences at exit, the URLs the game asked to open (never opened headless), the\n"
    "interactable objects on screen at exit and the input script's warnings.\n"
    "Exit status 2: a bad command line, input script or scene name.\n";

// Upper ends of the numeric flags: far beyond any real run, small enough to stay exact.
constexpr uint64_t kMaxFrames = 1'000'000'000;
// The refusal messages in parse spell these limits out as text (1000, 10000000, 64 to 16384), so a
// changed limit needs its message changed too.
constexpr uint64_t kMaxFps = 1000;
// At 60 frames a second this is 600,000,000 frames, still below kMaxFrames.
constexpr double kMaxSeconds = 1e7;
constexpr int kMinSide = 64, kMaxSide = 16384;

// strtod leaves end at text when it can convert nothing, so a numeric start is enough: "-0.5" and
// "-5x" count, "--seed" does not.
bool looksLikeNumber(const char* text) {
    char* end = nullptr;
    std::strtod(text, &end);
    return end != text;
}

/// Returns 0 on success, 2 on a bad command line (with the reason printed).
int parse(int argc, char** argv, app::RunOptions& o, bool& help) {
    // Starts at 1 because argv[0] is the program's name. Options are applied from left to right,
    // so a repeated one overwrites the earlier value.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument by advancing the loop's own i, so the loop does not see it
        // again as an option. A leading dash is not checked: "--scene --headless" makes
        // "--headless" the scene name. The result is null once an error has been printed;
        // otherwise it points into argv, which lasts as long as the program.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tt-stadium: %s needs %s\n", a.c_str(), what);
                return nullptr;
            }
            const char* v = argv[++i];
            if (*v == '\0') {
                std::fprintf(stderr, "tt-stadium: %s needs %s, not an empty text\n", a.c_str(), what);
                return nullptr;
            }
            return v;
        };
        // The result is false every time, so it can close an || chain: a failed parse prints its
        // reason and the whole expression becomes false.
        auto refuse = [&](const char* expected, const char* v) {
            std::fprintf(stderr, "tt-stadium: %s expects %s, not \"%s\"\n", a.c_str(), expected, v);
            return false;
        };
        // A missing value stops at the && with the message already printed by value, so refuse
        // never adds a second one or receives a null pointer.
        auto whole = [&](uint64_t max, const char* expected, uint64_t& out) {
            const char* v = value("a whole number");
            return v && (app::parseWhole(v, 0, max, out) || refuse(expected, v));
        };
        auto seconds = [&](double& out) {
            const char* v = value("seconds");
            return v && (app::parseReal(v, 0, kMaxSeconds, out) || refuse("seconds from 0 to 10000000", v));
        };
        // Holds a 64-bit result until its range is checked. The limits keep the later casts
        // lossless: 1,000,000,000 fits even a 32-bit long.
        uint64_t w = 0;
        // Parsing goes on after this, so a bad option later on the line still ends with status 2
        // instead of the help text.
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
            // The skill is optional, so the next argument is taken only if it cannot be an option.
            // In "--autoplay --seed 5" the "--seed" is left for the next round; "-0.5" is taken as
            // a number and refused as out of range, which explains more than an unknown option
            // would.
            if (i + 1 < argc && (argv[i + 1][0] != '-' || looksLikeNumber(argv[i + 1]))) {
                const char* v = argv[++i];
                double skill = 0;
                if (!app::parseReal(v, 0.0, 1.0, skill)) {
                    refuse("a skill from 0 to 1", v);
                    return 2;
                }
                o.autoplaySkill = static_cast<float>(skill);
            }
        } else if (a == "--scene") {
            const char* v = value("a scene name");
            if (!v) return 2;
            o.scene = v;
        } else if (a == "--seed") {
            if (!whole(UINT64_MAX, "a whole number from 0 to 18446744073709551615", o.seed)) return 2;
        } else if (a == "--data-dir") {
            const char* v = value("a folder");
            if (!v) return 2;
            o.dataDir = v;
        } else if (a == "--lang") {
            const char* v = value("a language name");
            if (!v) return 2;
            o.lang = v;
        } else if (a == "--size") {
            const char* v = value("WxH");
            if (!v) return 2;
            if (!app::parseSize(v, kMinSide, kMaxSide, o.width, o.height)) {
                refuse("WxH such as 1280x720, each side from 64 to 16384", v);
                return 2;
            }
        } else if (a == "--seconds") {
            if (!seconds(o.seconds)) return 2;
        } else if (a == "--frames") {
            if (!whole(kMaxFrames, "a frame count from 0 to 1000000000", w)) return 2;
            o.frames = static_cast<long>(w);
        } else if (a == "--report") {
            const char* v = value("a file");
            if (!v) return 2;
            o.reportPath = v;
        } else if (a == "--stats-png") {
            const char* v = value("a PNG file");
            if (!v) return 2;
            o.statsPngPath = v;
        } else if (a == "--screenshot") {
            const char* v = value("a PNG file");
            if (!v) return 2;
            o.screenshotPath = v;
        } else if (a == "--at") {
            if (!seconds(o.screenshotAt)) return 2;
        } else if (a == "--input" || a == "--log") {
            // Both flags take a file path, so they share the check and differ only in the field
            // that receives it.
            const char* v = value("a file");
            if (!v) return 2;
            (a == "--input" ? o.inputPath : o.logPath) = v;
        } else if (a == "--max-fps") {
            if (!whole(kMaxFps, "a frame rate from 0 to 1000", w)) return 2;
            o.maxFps = static_cast<int>(w);
        } else {
            // Bare words end here too, since no option takes positional arguments.
            std::fprintf(stderr, "tt-stadium: unknown option \"%s\" (see --help)\n", a.c_str());
            return 2;
        }
    }
    return 0;
}

// One running game per data folder: a second one would save over the first one's progress.
// It stops before writing anything; playing on unsaved would lose whatever the player earns.
int claimDataFolder(const app::RunOptions& o) {
    // Must come before the claim, so that the folder claimed is the one named by --data-dir. With
    // no such option the platform's own path stays in force.
    if (!o.dataDir.empty()) eng::Platform::setDataPath(o.dataDir);
    std::string detail;
    switch (eng::Platform::claimDataFolder(&detail)) {
    case eng::Platform::Claim::Claimed:
        return 0;
    case eng::Platform::Claim::InUse:
        std::fprintf(stderr,
                     "tt-stadium: the data folder \"%s\" is in use by another running tt-stadium (%s); close that "
                     "one first, or give this one another folder with --data-dir\n",
                     eng::Log::escaped(eng::Platform::dataPath()).c_str(), detail.c_str());
        return 3;
    // Leaves the switch for the warning below, while the other two cases return.
    case eng::Platform::Claim::Failed:
        break;
    }
    // Without a lock (a read-only folder) the saves fail and say so; playing still works.
    eng::Log::warning("Data folder: ", detail, "; another running copy would not be noticed");
    return 0;
}

}  // namespace

// Help is answered before the folder is claimed, so --help works even while another copy is
// running.
int main(int argc, char** argv) {
    app::RunOptions options;
    bool help = false;
    if (int rc = parse(argc, argv, options, help); rc != 0) return rc;
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (int rc = claimDataFolder(options); rc != 0) return rc;
    if (options.headless) {
        // Checked here and not in parse because the two flags may come in either order.
        if (!options.screenshotPath.empty()) {
            std::fprintf(stderr, "tt-stadium: --screenshot needs the window (drop --headless; use Xvfb without a display)\n");
            return 2;
        }
        // The run is an argument of the call, so it has finished before finishWithStatsPng starts
        // and receives its status.
        return app::finishWithStatsPng(options.statsPngPath, app::runHeadless(options));
    }
    return app::runWindowed(options);
}
