// The game window: the same engine frames as headless, on the wall clock, with the desktop
// back ends drawing, playing and reading the mouse, touch screen and keys.
#include <cstdio>
#include <memory>

#include "app/Autoplay.h"
#include "app/Headless.h"
#include "app/RunOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/desktop/DesktopRuntime.h"
#include "scenes/AssetResources.h"
#include "scenes/StartArt.h"

namespace app {

int runWindowed(const RunOptions& o) {
    const bool screenshot = !o.screenshotPath.empty();
    // A screenshot run steps a fixed 1/60 s per frame so the picture at --at is reproducible
    // however fast the machine draws.
    eng::Engine engine(engineConfig(o, false, screenshot));
    scenes::registerAssetResources();
    // Painted on other threads while the window opens.
    scenes::StartArt art;
    applyLanguage(o.lang);
    const std::string scene = resolveScene(o);
    if (scene.empty()) return 2;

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
    art.install();
    engine.loadSceneNow(scene);

    int code = 0;
    long frames = 0;
    while (true) {
        if (o.frames > 0 && frames >= o.frames) break;
        if (o.seconds > 0 && engine.time().unscaledTime >= o.seconds - 1e-9) break;
        // The frame that crosses --at is the one saved.
        if (screenshot && engine.time().unscaledTime + 1.0 / 60.0 >= o.screenshotAt - 1e-9)
            desktop.requestScreenshot(o.screenshotPath);
        bool running = desktop.frame();
        ++frames;
        if (screenshot && desktop.screenshotTaken()) {
            code = desktop.screenshotWritten() ? 0 : 1;
            break;
        }
        if (!running) break;
    }
    if (bot) engine.input().removeSource(bot.get());
    desktop.stop();
    return code;
}

}  // namespace app
