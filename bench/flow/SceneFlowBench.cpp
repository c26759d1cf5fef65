// Scene changes without their fade: unloading one scene, building the next and its first frame
// (awake, start), between the home menu and the standard match, headless.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"

namespace {

std::unique_ptr<eng::Engine> quietEngine() {
    eng::Log::setEcho(false);
    eng::EngineConfig cfg;
    cfg.dataDir = "/tmp/tt-bench-flow";
    return std::make_unique<eng::Engine>(cfg);
}

void changeBenchmark(benchmark::State& state, const char* from, const char* to) {
    auto engine = quietEngine();
    // The procedural art is made on first use, as at the first visit of a run; measured here is
    // every later change.
    for (const char* s : {from, to}) {
        engine->loadSceneNow(s);
        engine->frame();
    }
    for (auto _ : state) {
        state.PauseTiming();
        engine->loadSceneNow(from);
        engine->frame();
        state.ResumeTiming();
        engine->loadSceneNow(to);
        engine->frame();
    }
}

void BM_SceneChangeHomeMenuToMatch(benchmark::State& state) { changeBenchmark(state, scenes::kStartMenu, scenes::kStandardMatch); }
void BM_SceneChangeMatchToHomeMenu(benchmark::State& state) { changeBenchmark(state, scenes::kStandardMatch, scenes::kStartMenu); }

BENCHMARK(BM_SceneChangeHomeMenuToMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneChangeMatchToHomeMenu)->Unit(benchmark::kMillisecond);

}  // namespace
