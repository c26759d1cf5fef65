// The game window: the same engine frames as headless, on the wall clock, with the desktop
// back ends drawing, playing and reading the mouse, touch screen and keys.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/Headless.h"
#include "app/RunExtras.h"
#include "app/RunOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/DesktopWindow.h"
#include "scenes/AssetResources.h"
#include "scenes/StartArt.h"

namespace app {

namespace {
// The window's report is the outside view only; frame costs are the headless runner's.
void writeWindowReport(const RunOptions& o, const eng::Engine& engine, long frames, double firstFrameSeconds,
                       const ScriptedInput* script) {
    nlohmann::json r;
    r["scene"] = const_cast<eng::Engine&>(engine).scene().name();
    r["frames"] = frames;
    r["startToFirstFrameSeconds"] = firstFrameSeconds;
    r["quit"] = engine.quitRequested();
    r["warnings"] = eng::Log::warningCount();
    addRunExtras(r, engine, script);
    std::ofstream out(o.reportPath);
    if (out) out << r.dump(2) << "\n";
    else std::fprintf(stderr, "tt-stadium: cannot write the report to \"%s\"\n", o.reportPath.c_str());
}
}  // namespace

int runWindowed(const RunOptions& o) {
    const auto startClock = std::chrono::steady_clock::now();
    eng::DesktopWindow::limitSoftwareRasterThreads();
    std::unique_ptr<ScriptedInput> script;
    if (int rc = loadInputScript(o, script); rc != 0) return rc;
    LogFile logFile;
    if (!o.logPath.empty() && !logFile.open(o.logPath)) return 1;
    const bool screenshot = !o.screenshotPath.empty();
    // A screenshot run steps a fixed 1/60 s per frame so the picture at --at is reproducible
    // however fast the machine draws.
    eng::Engine engine(engineConfig(o, false, screenshot));
    scenes::registerAssetResources();
    applyLanguage(o.lang);
    const std::string scene = resolveScene(o);
    if (scene.empty()) return 2;
    // Made on other threads while the window opens.
    scenes::StartArt art(scene);

    eng::DesktopRunConfig run;
    run.window.width = o.width;
    run.window.height = o.height;
    run.maxFps = screenshot ? 0 : o.maxFps;
    run.audio = !screenshot;
    eng::DesktopRuntime desktop;
    if (!desktop.start(engine, run)) {
        std::fprintf(stderr, "tt-stadium: could not open an OpenGL 3.3 window (is there a display? try xvfb-run -a)\n");
        return 1;
    }

    std::unique_ptr<eng::InputSource> bot;
    if (!attachAutoplay(engine, o, bot)) return 2;
    if (script) engine.input().addSource(script.get());
    engine.loadSceneNow(scene);

    int code = 0;
    long frames = 0;
    double firstFrameSeconds = 0;
    while (true) {
        if (script && script->ended()) break;
        if (o.frames > 0 && frames >= o.frames) break;
        if (o.seconds > 0 && engine.time().unscaledTime >= o.seconds - 1e-9) break;
        // The frame that crosses --at is the one saved.
        if (screenshot && engine.time().unscaledTime + 1.0 / 60.0 >= o.screenshotAt - 1e-9)
            desktop.requestScreenshot(o.screenshotPath);
        bool running = desktop.frame();
        if (++frames == 1) {
            firstFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startClock).count();
            art.firstFrameShown();
        }
        if (screenshot && desktop.screenshotTaken()) {
            code = desktop.screenshotWritten() ? 0 : 1;
            break;
        }
        if (!running) break;
    }
    if (!o.reportPath.empty()) writeWindowReport(o, engine, frames, firstFrameSeconds, script.get());
    if (bot) engine.input().removeSource(bot.get());
    if (script) engine.input().removeSource(script.get());
    desktop.stop();
    return code;
}

}  // namespace app
