/*
 * Runs the game without a window on a fixed clock and turns what happened into an exit code and an
 * optional JSON report. runHeadless reads the script and opens the log first, then builds the
 * engine, resolves the scene, attaches the input sources and loads the scene, because the first
 * frame needs all of them. It then steps frames until a limit, a quit request, the script or the
 * scene itself ends the run. The report mixes local timings with figures gathered in the static
 * RunReport, Log and Platform state, so it is built while the engine still exists.
 */
#include "app/Headless.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/RunExtras.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/RunReport.h"
#include "game/core/Names.h"

namespace app {

namespace {
// Without any limit a headless run stops here, so a scene that never finishes cannot hang CI.
constexpr double kSafetySeconds = 3600.0;

// Only a file that was written whole counts: a full disk or /dev/full is a failed run.
bool writeReport(const std::string& path, const std::string& text) {
    // A null file makes `ok` false at once. fclose flushes the last buffered bytes, so a full disk
    // may show only there; it stands before `&& ok` so that the file is closed even after a short
    // write.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) std::fprintf(stderr, "tt-stadium: cannot write the report to \"%s\"\n", path.c_str());
    return ok;
}

// Picks the nearest rank, with `p` from 0 to 1: for 100 values and p = 0.95, 0.95 * 99 + 0.5 =
// 94.55 gives index 94. The vector is taken by value because nth_element reorders it.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    size_t k = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}
}  // namespace

std::string defaultScene() {
    // The order is the preference: the first of these names that is registered wins. The fallback
    // is not checked here; resolveScene does that.
    for (const char* name : {scenes::kStartMenu, scenes::kStandardMatch})
        if (eng::SceneRegistry::has(name)) return name;
    return scenes::kEngineCheck;
}

eng::EngineConfig engineConfig(const RunOptions& o, bool headless, bool fixedClock) {
    eng::EngineConfig cfg;
    cfg.fixedFrameDelta = fixedClock ? 1.0 / 60.0 : 0.0;
    cfg.seed = o.seed;
    cfg.dataDir = o.dataDir;
    cfg.screenWidth = o.width;
    cfg.screenHeight = o.height;
    cfg.headless = headless;
    return cfg;
}

std::string resolveScene(const RunOptions& o) {
    std::string scene = o.scene.empty() ? defaultScene() : o.scene;
    if (eng::SceneRegistry::has(scene)) return scene;
    std::fprintf(stderr, "tt-stadium: no scene named \"%s\". Scenes:\n", scene.c_str());
    for (const auto& n : eng::SceneRegistry::names()) std::fprintf(stderr, "  %s\n", n.c_str());
    return {};
}

bool attachAutoplay(eng::Engine& engine, const RunOptions& o, std::unique_ptr<eng::InputSource>& bot) {
    if (!o.autoplay) return true;
    bot = makeAutoplay(o.autoplaySkill, o.seed);
    if (!bot) {
        std::fprintf(stderr, "tt-stadium: --autoplay is not available in this build\n");
        return false;
    }
    // The input receives a raw pointer while `bot` keeps the ownership, so the caller must hold
    // `bot` for as long as the source is registered.
    engine.input().addSource(bot.get());
    return true;
}

// Returns 0 after a completed run, 1 when the log or the report cannot be written, and 2 when the
// script, the scene or the autoplay request cannot be used.
int runHeadless(const RunOptions& o) {
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<ScriptedInput> script;
    if (int rc = loadInputScript(o, script); rc != 0) return rc;
    // Declared before the engine and so destroyed after it: lines logged while the engine shuts
    // down still reach the file.
    LogFile logFile;
    if (!o.logPath.empty() && !logFile.open(o.logPath)) return 1;
    eng::Engine engine(engineConfig(o, true, true));
    // The report is static state, so it is emptied before the scene loads and can add figures of
    // its own.
    eng::RunReport::clear();
    applyLanguage(o.lang);
    const std::string scene = resolveScene(o);
    if (scene.empty()) return 2;
    std::unique_ptr<eng::InputSource> bot;
    if (!attachAutoplay(engine, o, bot)) return 2;
    if (script) engine.input().addSource(script.get());
    engine.loadSceneNow(scene);
    double firstFrameSeconds = 0;

    std::vector<double> frameMicros;
    frameMicros.reserve(1 << 16);
    // Any explicit limit makes the loop ignore the scene's own "done" mark. With only a frame
    // limit the safety time still holds: 300000 frames would stop near 216000, which is 3600 s at
    // 60 Hz.
    const bool limited = o.seconds > 0 || o.frames > 0;
    const double limit = o.seconds > 0 ? o.seconds : kSafetySeconds;
    auto wall0 = std::chrono::steady_clock::now();
    long frames = 0;
    while (!engine.quitRequested()) {
        if (o.frames > 0 && frames >= o.frames) break;
        // The slack absorbs the rounding of summed 1/60 steps. Without it a 2 s run could end 120
        // frames just below 2.0 and simulate one more.
        if (engine.time().unscaledTime >= limit - 1e-9) break;
        if (!limited && eng::RunReport::done()) break;
        if (script && script->ended()) break;
        engine.frame();
        frameMicros.push_back(engine.lastFrameMicros());
        // Measured from the entry of this function, so it includes reading the script, building
        // the engine and loading the scene.
        if (++frames == 1) firstFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    double simulated = engine.time().unscaledTime;

    if (!o.reportPath.empty()) {
        nlohmann::json r;
        r["scene"] = engine.scene().name();
        r["seed"] = o.seed;
        r["autoplay"] = o.autoplay;
        r["frames"] = frames;
        r["simulatedSeconds"] = simulated;
        r["wallSeconds"] = wall;
        r["simulationSpeedup"] = wall > 0 ? simulated / wall : 0.0;
        double mean = 0;
        for (double f : frameMicros) mean += f;
        if (!frameMicros.empty()) mean /= static_cast<double>(frameMicros.size());
        r["frameMicros"] = {{"median", percentile(frameMicros, 0.5)},
                            {"p95", percentile(frameMicros, 0.95)},
                            {"p99", percentile(frameMicros, 0.99)},
                            {"max", frameMicros.empty() ? 0.0 : *std::max_element(frameMicros.begin(), frameMicros.end())},
                            {"mean", mean}};
        // The "figures", "series" and "texts" objects are created by their first entry, so a run
        // that recorded none has no such key.
        for (const auto& [k, v] : eng::RunReport::numbers()) r["figures"][k] = v;
        for (const auto& [k, v] : eng::RunReport::series()) r["series"][k] = v;
        for (const auto& [k, v] : eng::RunReport::texts()) r["texts"][k] = v;
        r["done"] = eng::RunReport::done();
        // Links the game asked to open; a headless run opens none.
        r["openedUrls"] = eng::Platform::openedURLs();
        r["warnings"] = eng::Log::warningCount();
        nlohmann::json lines = nlohmann::json::array();
        // Holds the first 50 lines above info level at most, which keeps the report small; the
        // "warnings" count comes from the log itself.
        for (const auto& l : eng::Log::lines())
            if (l.level != eng::LogLevel::Info && lines.size() < 50) lines.push_back(l.text);
        r["warningLines"] = lines;
        r["startToFirstFrameSeconds"] = firstFrameSeconds;
        r["quit"] = engine.quitRequested();
        addRunExtras(r, engine, script.get());
        // A report that holds bytes that are not UTF-8 is still written, with them replaced.
        if (!writeReport(o.reportPath, r.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n")) return 1;
    }
    if (bot) engine.input().removeSource(bot.get());
    if (script) engine.input().removeSource(script.get());
    return 0;
}

}  // namespace app
