// The instant replay's costs: recording one frame of a rally (the recorder's whole late update,
// headless), and a rendered frame while a replay plays from the side camera against a live one
// (a real window on a private Xvfb, llvmpipe).
#include <benchmark/benchmark.h>

#include <memory>

#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "game/core/Names.h"
#include "game/extras/ExtrasNames.h"
#include "game/extras/InstantReplay.h"
#include "game/match/Scoring.h"
#include "game/match/ScoringAI.h"
#ifdef TT_BENCH_RENDER
#include "engine/desktop/DesktopRuntime.h"
#include "scenes/AssetResources.h"
#include "tests/render/XvfbDisplay.h"
#endif

namespace {

// Gives null until a scene with the tagged object is loaded, so callers ask after loading the
// match.
InstantReplay* replayOf() {
    eng::GameObject* go = eng::GameObject::findWithTag(extras::kInstantReplayTag);
    return go ? go->getComponent<InstantReplay>() : nullptr;
}

// Adds both sides' scores. A side whose text object is absent counts as 0, but one that is present
// must carry its scoring component.
int points() {
    int n = 0;
    if (auto* go = eng::GameObject::findWithTag(tags::kMyScoreText)) n += go->getComponent<Scoring>()->myscore;
    if (auto* go = eng::GameObject::findWithTag(tags::kAIScoreText)) n += go->getComponent<ScoringAI>()->_AIscore;
    return n;
}

// The log echo and the run report are shared by the whole process, so they are set here before an
// engine is built. The fixed step makes 60 frames one second of game time, which the frame limits
// below count on.
eng::EngineConfig config(bool headless) {
    eng::Log::setEcho(false);
    eng::RunReport::clear();
    eng::EngineConfig cfg;
    cfg.dataDir = "/tmp/tt-bench-extras";
    cfg.seed = 7;
    cfg.fixedFrameDelta = 1.0 / 60.0;
    cfg.headless = headless;
    return cfg;
}

void BM_ReplayRecordingPerFrame(benchmark::State& state) {
    eng::Engine engine(config(true));
    bot::AutoplayBot bot(1.0f, 7);
    engine.input().addSource(&bot);
    engine.loadSceneNow(scenes::kStandardMatch);
    InstantReplay* replay = replayOf();
    // Into a rally: the recorder is taking frames.
    for (int i = 0; i < 60 * 60 && !eng::GameObject::findWithTag(tags::kPingPongBall); ++i) engine.frame();
    // The wait above gives up after 3600 frames, one minute of game time.
    engine.frame();
    const int64_t before = replay->buffer().pushed();
    // Calls the recorder directly, without an engine frame, so the scene stands still and nothing
    // else is timed.
    for (auto _ : state) replay->lateUpdate();
    // Subtracting the earlier count leaves out the warm-up and shows how many timed calls really
    // stored a frame.
    state.counters["frames_recorded"] = static_cast<double>(replay->buffer().pushed() - before);
    state.counters["buffer_bytes"] = static_cast<double>(sizeof(ReplayBuffer));
    // The engine holds a pointer to a local that is destroyed before it, so the bot is detached
    // first.
    engine.input().removeSource(&bot);
}
BENCHMARK(BM_ReplayRecordingPerFrame)->Unit(benchmark::kMicrosecond);

#ifdef TT_BENCH_RENDER
// One window for both rendered cases; `playing` says whether the replay is on screen.
void renderedFrame(benchmark::State& state, bool playing) {
    // Declared first so that it is destroyed last, after the desktop and the engine that use the
    // display.
    tt_test::XvfbDisplay xvfb;
    if (!xvfb.start(1280, 720)) {
        state.SkipWithError("no Xvfb");
        return;
    }
    eng::EngineConfig cfg = config(false);
    cfg.screenWidth = 1280;
    cfg.screenHeight = 720;
    eng::Engine engine(cfg);
    scenes::registerAssetResources();
    eng::DesktopRuntime desktop;
    eng::DesktopRunConfig run;
    run.window.width = 1280;
    run.window.height = 720;
    run.maxFps = 0;
    run.audio = false;
    if (!desktop.start(engine, run)) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    bot::AutoplayBot bot(1.0f, 7);
    engine.input().addSource(&bot);
    engine.loadSceneNow(scenes::kStandardMatch);
    // Two points, then the player's serve, on which the match waits.
    for (int i = 0; i < 60 * 120 && points() < 2; ++i) engine.frame();
    // Without the bot nobody serves, so the match stays waiting. The 60 frames after this let one
    // second pass before anything is timed.
    engine.input().removeSource(&bot);
    for (int i = 0; i < 60; ++i) engine.frame();
    InstantReplay* replay = replayOf();
    // Does nothing in the live case or while a replay runs. Otherwise it holds P down across one
    // rendered frame, so that the frame sees the key, and then releases it.
    auto play = [&] {
        if (!playing || replay->playing()) return;
        engine.input().keyDown(eng::Key::P);
        desktop.frameUnpaced(true);
        engine.input().keyUp(eng::Key::P);
    };
    // Starts the replay before timing. The call inside the loop starts it again if it ends, which
    // adds one rendered frame to that iteration.
    play();
    for (auto _ : state) {
        play();
        desktop.frameUnpaced(true);
    }
    // Read after the last frame, so the report shows which of the two cases was really on screen.
    state.counters["replay_on_screen"] = replay->playing() ? 1 : 0;
    desktop.stop();
}
void BM_RenderedFrameReplayPlaying(benchmark::State& state) { renderedFrame(state, true); }
void BM_RenderedFrameLiveBetweenPoints(benchmark::State& state) { renderedFrame(state, false); }
// Each of the three repetitions opens its own window and plays up to the same point; only their
// aggregates are reported.
BENCHMARK(BM_RenderedFrameReplayPlaying)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderedFrameLiveBetweenPoints)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3)->ReportAggregatesOnly(true);
#endif

}  // namespace
