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
#include "engine/core/Log.h"

namespace {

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

bool parseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text;
}

/// Returns 0 on success, 2 on a bad command line (with the reason printed).
int parse(int argc, char** argv, app::RunOptions& o, bool& help) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tt-stadium: %s needs %s\n", a.c_str(), what);
                return nullptr;
            }
            return argv[++i];
        };
        auto number = [&](const char* what, double& out) {
            const char* v = value(what);
            if (!v) return false;
            if (!parseNumber(v, out)) {
                std::fprintf(stderr, "tt-stadium: %s expects %s, not \"%s\"\n", a.c_str(), what, v);
                return false;
            }
            return true;
        };
        double n = 0;
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
            if (i + 1 < argc && parseNumber(argv[i + 1], n)) {
                o.autoplaySkill = static_cast<float>(std::clamp(n, 0.0, 1.0));
                ++i;
            }
        } else if (a == "--scene") {
            const char* v = value("a scene name");
            if (!v) return 2;
            o.scene = v;
        } else if (a == "--seed") {
            if (!number("a whole number", n) || n < 0) return 2;
            o.seed = static_cast<uint64_t>(n);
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
            int w = 0, h = 0;
            if (std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384) {
                std::fprintf(stderr, "tt-stadium: --size expects WxH such as 1280x720, not \"%s\"\n", v);
                return 2;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--seconds") {
            if (!number("seconds", n) || n < 0) return 2;
            o.seconds = n;
        } else if (a == "--frames") {
            if (!number("a frame count", n) || n < 0) return 2;
            o.frames = static_cast<long>(n);
        } else if (a == "--report") {
            const char* v = value("a file");
            if (!v) return 2;
            o.reportPath = v;
        } else if (a == "--screenshot") {
            const char* v = value("a PNG file");
            if (!v) return 2;
            o.screenshotPath = v;
        } else if (a == "--at") {
            if (!number("seconds", n) || n < 0) return 2;
            o.screenshotAt = n;
        } else if (a == "--input" || a == "--log") {
            const char* v = value("a file");
            if (!v) return 2;
            (a == "--input" ? o.inputPath : o.logPath) = v;
        } else if (a == "--max-fps") {
            if (!number("a frame rate", n) || n < 0) return 2;
            o.maxFps = static_cast<int>(n);
        } else {
            std::fprintf(stderr, "tt-stadium: unknown option \"%s\" (see --help)\n", a.c_str());
            return 2;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::RunOptions options;
    bool help = false;
    if (int rc = parse(argc, argv, options, help); rc != 0) return rc;
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.headless) {
        if (!options.screenshotPath.empty()) {
            std::fprintf(stderr, "tt-stadium: --screenshot needs the window (drop --headless; use Xvfb without a display)\n");
            return 2;
        }
        return app::runHeadless(options);
    }
    return app::runWindowed(options);
}
