// The home menu's reward calendar, frame by frame, while the server clock's request is out to a
// server that answers only after 3.5 s, against the same scene with no server at all: the frame
// must cost the same, since the request runs on the web worker and never blocks the loop.
// Counters: the slowest frame seen (max_frame_us) and the share of frames that ran while the
// request was still out (pending, 1 = all of them).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/TimeManager.h"
#include "tests/game/economy/ServerProcess.h"

namespace {

void runCalendarFrames(benchmark::State& state, const std::string& url) {
    eng::Log::setEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("tt-bench-economy-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    eng::Settings::setOverride(eng::Settings::kServerTimeUrl, url);
    eng::EngineConfig cfg;
    cfg.dataDir = dir.string();
    auto engine = std::make_unique<eng::Engine>(cfg);
    engine->loadSceneNow(scenes::kFixtureCalendar);
    double slowest = 0;
    int64_t frames = 0, pending = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        engine->frame();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        slowest = std::max(slowest, us);
        ++frames;
        if (!eng::Log::contains("got the php information")) ++pending;
    }
    state.counters["max_frame_us"] = slowest;
    state.counters["pending"] = frames ? static_cast<double>(pending) / static_cast<double>(frames) : 0.0;
    engine.reset();
    eng::Settings::clearOverrides();
    std::filesystem::remove_all(dir);
}

void BM_CalendarFrame_ServerAnswersAfter3s(benchmark::State& state) {
    economy_test::ServerProcess server({"--fixed-time", "06-15-2026/10:00:00", "--reply-delay-ms", "3500"});
    if (!server.running()) {
        state.SkipWithError("tt-stadium-server did not start");
        return;
    }
    eng::Log::clear();
    runCalendarFrames(state, server.url("/time"));
}
BENCHMARK(BM_CalendarFrame_ServerAnswersAfter3s)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_CalendarFrame_NoServer(benchmark::State& state) {
    eng::Log::clear();
    runCalendarFrames(state, "");
}
BENCHMARK(BM_CalendarFrame_NoServer)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
