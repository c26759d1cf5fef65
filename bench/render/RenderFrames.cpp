// Rendered frame time of a stadium mid-rally, in a real window (a private Xvfb unless --display
// is given); prints the median and the 95th percentile of engine frame + present, swap to swap.
// --match plays the standard match with the autoplay bot on a fixed 1/60 s clock and measures
// from --warmup frames on (mid-rally); without it a fixed set-up is drawn: stadium with its
// crowd, table, net, a ball in flight with its shadow, both paddles, the opponent, and a UI
// of 40 quads and texts. --max-fps N paces the frames as the game does and also prints the
// CPU seconds per wall second of the whole process (llvmpipe's threads included).
//
//   render_frames [--match] [--size WxH] [--frames N] [--warmup N] [--max-fps N] [--display]
//                 [--no-present] [--no-stadium] [--no-ui] [--prepass] [--no-static-view] [--passes] [--screenshot PNG]
// The last flags are for finding where the time goes; --passes waits for the GPU after every
// pass and prints each pass's median, present included (the total is then slower).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "../../tests/render/XvfbDisplay.h"
#include "app/Autoplay.h"
#include "assets/Sprites.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "scenes/AssetResources.h"
#include "scenes/pieces/CourtPieces.h"

namespace {

using namespace eng;

struct Rally {
    Transform* ball = nullptr;
    Transform* paddle = nullptr;
    Transform* opponentPaddle = nullptr;
    Text* score = nullptr;
};

MeshRenderer* meshAt(Scene& s, const char* name, const std::string& mesh, const Vec3& p) {
    GameObject* go = s.createGameObject(name);
    go->transform().setPosition(p);
    auto* r = go->addComponent<MeshRenderer>();
    r->setMesh(mesh);
    return r;
}

Rally buildStadium(Scene& s, bool stadium, bool ui) {
    Rally rally;
    GameObject* cam = s.createGameObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 1.65f, -3.0f});
    cam->transform().lookAt(Vec3{0, 0.8f, 0.6f});
    cam->addComponent<Camera>()->setFieldOfView(55);
    // Static like the stadium builder's (TT_BENCH_DYNAMIC draws them as moving objects).
    const bool isStatic = std::getenv("TT_BENCH_DYNAMIC") == nullptr;
    if (stadium) {
        GameObject* building = scenes::pieces::createStadium(s);
        std::vector<MeshRenderer*> parts;
        building->getComponentsInChildren(parts);
        for (MeshRenderer* r : parts) r->isStatic = isStatic;
    }
    meshAt(s, "Table", scenes::meshes::kTable, {0, 0, 0})->isStatic = isStatic;
    meshAt(s, "Net", scenes::meshes::kNet, {0, 0, 0});
    meshAt(s, "Opponent", scenes::meshes::kOpponent, {0.2f, 0, 2.3f});
    rally.ball = &meshAt(s, "Ball", scenes::meshes::kBall, {0, 1.0f, 0})->transform();
    rally.paddle = &meshAt(s, "Paddle", scenes::meshes::paddle(1), {0.3f, 1.0f, -1.6f})->transform();
    rally.paddle->setRotation(Quat::euler(0, 180, 0));
    rally.opponentPaddle = &meshAt(s, "BatAI", scenes::meshes::paddle(2), {-0.2f, 1.0f, 1.8f})->transform();

    GameObject* canvasGo = s.createGameObject("Canvas");
    canvasGo->addComponent<Canvas>();
    auto sprites = assets::spriteCatalogue();
    const int count = ui ? 38 : 0;
    for (int i = 0; i < count; ++i) {
        GameObject* go = s.createGameObject("Icon", &canvasGo->transform());
        auto* img = go->addComponent<eng::Image>();
        img->sprite = Resources::load<Sprite>(sprites[static_cast<size_t>(i) % sprites.size()].first);
        RectTransform* rt = go->getComponent<RectTransform>();
        rt->setAnchors({0, 1}, {0, 1});
        rt->setSizeDelta({70, 70});
        rt->setAnchoredPosition({60.0f + 80.0f * static_cast<float>(i % 19), -60.0f - 80.0f * static_cast<float>(i / 19)});
    }
    for (int i = 0; i < 2; ++i) {
        GameObject* go = s.createGameObject("Score", &canvasGo->transform());
        auto* t = go->addComponent<Text>();
        t->text = i == 0 ? "7 - 5" : "Game 2";
        t->fontSize = i == 0 ? 80 : 40;
        t->alignment = TextAnchor::MiddleCenter;
        RectTransform* rt = go->getComponent<RectTransform>();
        rt->setAnchors({0.5f, 0}, {0.5f, 0});
        rt->setSizeDelta({500, 110});
        rt->setAnchoredPosition({0, 90.0f + 110.0f * static_cast<float>(i)});
        if (i == 0) rally.score = t;
    }
    return rally;
}

// A rally of 1.2 s flights between the two ends, bouncing once on each half.
void advanceRally(Rally& r, double t) {
    const double flight = 1.2;
    double phase = std::fmod(t, 2 * flight);
    bool outgoing = phase < flight;
    float u = static_cast<float>(std::fmod(phase, flight) / flight);
    float z = outgoing ? -1.5f + 3.0f * u : 1.5f - 3.0f * u;
    float x = 0.25f * std::sin(static_cast<float>(t) * 1.3f);
    float bounce = u < 0.6f ? u / 0.6f : (u - 0.6f) / 0.4f;
    float h = u < 0.6f ? 0.35f : 0.25f;
    float y = 0.9f + h * 4.0f * bounce * (1.0f - bounce);
    r.ball->setPosition({x, y, z});
    r.paddle->setPosition({x + 0.1f, 1.0f, -1.6f});
    r.opponentPaddle->setPosition({x - 0.1f, 1.0f, 1.8f});
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t k = static_cast<size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
    return v[k];
}

}  // namespace

int main(int argc, char** argv) {
    // As the game does; the figures are labelled with what the caller set.
    const char* threads = std::getenv("LP_NUM_THREADS");
    const std::string threadsLabel = threads ? threads : "unset";
    DesktopWindow::limitSoftwareRasterThreads();
    int width = 800, height = 600, frames = 600, warmup = -1, maxFps = 0;
    std::string shot;
    bool ownDisplay = true, present = true, stadium = true, ui = true, prepass = false, passes = false, match = false, staticView = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--size") {
            if (std::sscanf(next(), "%dx%d", &width, &height) != 2 || width < 64 || height < 64) {
                std::fprintf(stderr, "render_frames: --size needs WxH\n");
                return 2;
            }
        } else if (a == "--frames") {
            frames = std::max(10, std::atoi(next()));
        } else if (a == "--warmup") {
            warmup = std::max(0, std::atoi(next()));
        } else if (a == "--match") {
            match = true;
        } else if (a == "--max-fps") {
            maxFps = std::max(0, std::atoi(next()));
        } else if (a == "--no-present") {
            present = false;
        } else if (a == "--no-stadium") {
            stadium = false;
        } else if (a == "--screenshot") {
            shot = next();
        } else if (a == "--prepass") {
            prepass = true;
        } else if (a == "--no-static-view") {
            staticView = false;
        } else if (a == "--passes") {
            passes = true;
        } else if (a == "--no-ui") {
            ui = false;
        } else if (a == "--display") {
            ownDisplay = false;
        } else {
            std::fprintf(stderr, "render_frames: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    tt_test::XvfbDisplay xvfb;
    if (ownDisplay && !xvfb.start(width, height)) {
        std::fprintf(stderr, "render_frames: %s\n", xvfb.error().c_str());
        return 1;
    }
    // Five seconds into the match the first rallies are on.
    if (warmup < 0) warmup = match ? 300 : 60;
    EngineConfig cfg;
    cfg.screenWidth = width;
    cfg.screenHeight = height;
    cfg.headless = false;
    if (match) cfg.fixedFrameDelta = 1.0 / 60.0;
    Engine engine(cfg);
    scenes::registerAssetResources();
    Rally rally;
    std::unique_ptr<InputSource> bot;
    if (match) {
        bot = app::makeAutoplay(1.0f, 1);
        if (bot) engine.input().addSource(bot.get());
    } else {
        engine.resetScene("RenderBench");
        rally = buildStadium(engine.scene(), stadium, ui);
    }

    DesktopRuntime desktop;
    DesktopRunConfig run;
    run.window.width = width;
    run.window.height = height;
    run.window.resizable = false;
    run.maxFps = maxFps;
    run.audio = false;
    if (!desktop.start(engine, run)) {
        std::fprintf(stderr, "render_frames: no OpenGL window\n");
        return 1;
    }
    if (match) engine.loadSceneNow(scenes::kStandardMatch);
    desktop.renderer().setDepthPrepass(prepass);
    desktop.renderer().setStaticViewReuse(staticView);
    desktop.renderer().setPassTiming(passes);
    std::vector<double> ms, stillMs, movingMs;
    int refills = 0;  // still frames whose copy was drawn first
    int overlaid = 0;  // still frames that copied the UI too
    ms.reserve(static_cast<size_t>(frames));
    constexpr int kPasses = GlRenderer::kPassCount;
    std::vector<double> passMs[2][kPasses + 1];  // still, moving; + present
    double cpu0 = 0, wall0 = 0;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    for (int f = 0; f < warmup + frames; ++f) {
        if (!match) {
            advanceRally(rally, f / 60.0);
            if (f % 90 == 0) rally.score->text = std::to_string(f / 90 % 11) + " - 5";
        }
        if (f == warmup) cpu0 = cpuSeconds(), wall0 = std::chrono::duration<double>(Clock::now() - start).count();
        if (maxFps > 0) {
            // Paced as in the game: swap to swap, waits included.
            desktop.frame();
            const Clock::time_point now = Clock::now();
            if (f >= warmup) {
                const double d = std::chrono::duration<double, std::milli>(now - last).count();
                ms.push_back(d);
                (desktop.renderer().lastStats().staticViewCopied ? stillMs : movingMs).push_back(d);
                refills += desktop.renderer().lastStats().staticViewRefilled;
                overlaid += desktop.renderer().lastStats().overlaysCopied;
            }
            last = now;
            continue;
        }
        auto t0 = Clock::now();
        if (passes) {
            desktop.frameUnpaced(false);
            auto tp = std::chrono::steady_clock::now();
            if (present) desktop.window().swap();
            if (f >= warmup) {
                const GlRenderer::Stats& st = desktop.renderer().lastStats();
                auto& kind = passMs[st.staticViewCopied ? 0 : 1];
                for (int p = 0; p < kPasses; ++p) kind[p].push_back(st.passMs[p]);
                kind[kPasses].push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tp).count());
            }
        } else {
            desktop.frameUnpaced(present);
        }
        auto t1 = std::chrono::steady_clock::now();
        if (f >= warmup) {
            const double d = std::chrono::duration<double, std::milli>(t1 - t0).count();
            ms.push_back(d);
            (desktop.renderer().lastStats().staticViewCopied ? stillMs : movingMs).push_back(d);
            refills += desktop.renderer().lastStats().staticViewRefilled;
            overlaid += desktop.renderer().lastStats().overlaysCopied;
        }
    }
    if (passes) {
        const char* names[kPasses + 1] = {"clear", "opaque", "shadows", "blended", "ui", "present"};
        for (int k = 0; k < 2; ++k) {
            std::printf("passes %s median_ms:", k == 0 ? "still" : "moving");
            for (int p = 0; p <= kPasses; ++p) std::printf(" %s=%.3f", names[p], percentile(passMs[k][p], 0.5));
            std::printf("\n");
        }
    }
    const double cpuPerSecond = (cpuSeconds() - cpu0) / (std::chrono::duration<double>(Clock::now() - start).count() - wall0);
    const GlRenderer::Stats st = desktop.renderer().lastStats();
    if (!shot.empty()) {
        desktop.frameUnpaced(false);
        desktop.saveScreenshot(shot);
        const GlRenderer::Stats& shotStats = desktop.renderer().lastStats();
        std::printf("screenshot %s: static world %s\n", shot.c_str(),
                    shotStats.overlaysCopied     ? "copied with the net and the UI"
                    : shotStats.staticViewCopied ? "copied"
                                                 : "drawn");
    }
    std::printf("render_frames %s %dx%d LP_NUM_THREADS=%s max_fps=%d frames=%d median_ms=%.3f p95_ms=%.3f mean_ms=%.3f",
                match ? "match" : "set-up", width, height, threadsLabel.c_str(), maxFps, frames, percentile(ms, 0.5),
                percentile(ms, 0.95),
                ms.empty() ? 0.0 : std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size()));
    if (maxFps > 0) std::printf(" cpu_per_s=%.3f", cpuPerSecond);
    // Frames whose static world was copied (the camera held still) and the others, apart; the
    // refills are still frames that drew the copy first, as dear as a moving one.
    const double share = 100.0 / static_cast<double>(std::max<size_t>(1, ms.size()));
    std::printf(
        " still=%.0f%% refilled=%.0f%% overlaid=%.0f%% still_median_ms=%.3f moving_median_ms=%.3f moving_p95_ms=%.3f",
        share * static_cast<double>(stillMs.size()), share * refills, share * overlaid, percentile(stillMs, 0.5),
        percentile(movingMs, 0.5), percentile(movingMs, 0.95));
    std::printf(" draw_calls=%d meshes=%d ui_quads=%d\n", st.drawCalls, st.meshesDrawn, st.uiQuads);
    if (bot) engine.input().removeSource(bot.get());
    desktop.stop();
    return 0;
}
