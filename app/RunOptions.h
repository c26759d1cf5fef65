#pragma once
/// Command-line options of tt-stadium, shared by the headless runner and the window.
#include <cstdint>
#include <string>

namespace app {

struct RunOptions {
    bool headless = false;
    bool autoplay = false;
    float autoplaySkill = 1.0f;
    std::string scene;          ///< empty: the default scene
    uint64_t seed = 1;
    std::string dataDir;
    std::string lang;
    int width = 1280, height = 720;
    double seconds = 0;         ///< 0: no limit (headless: until the scene says it is done)
    long frames = 0;            ///< 0: no limit
    std::string reportPath;
    std::string statsPngPath;   ///< headless: the match statistics as a PNG at the end
    std::string screenshotPath;
    double screenshotAt = 1.0;  ///< seconds of unscaled time
    int maxFps = 60;            ///< 0: uncapped
    std::string inputPath;      ///< --input: a script of timed taps, swipes and keys
    std::string logPath;        ///< --log: every log line with its time
};

/// Opens the window and runs the game until it is closed; returns the process exit code.
/// Implemented by the desktop front end.
int runWindowed(const RunOptions& options);

}  // namespace app
