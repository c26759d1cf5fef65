// The standard match scene played by the bot, headless: the cost of a frame during rallies
// and how many whole matches a second of wall time simulates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "game/core/Names.h"

namespace {

// One match with its engine and bot. The engine keeps a raw pointer to the bot, so the destructor
// detaches it before the members go, bot first.
struct MatchRun {
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<bot::AutoplayBot> bot;
    // One seed drives both engine and bot. The run report is global and must be cleared, or the
    // previous match's end would count as this one's.
    explicit MatchRun(uint64_t seed) {
        eng::Log::setEcho(false);
        eng::RunReport::clear();
        eng::EngineConfig cfg;
        cfg.dataDir = "/tmp/tt-bench-match";
        cfg.seed = seed;
        engine = std::make_unique<eng::Engine>(cfg);
        bot = std::make_unique<bot::AutoplayBot>(1.0f, seed);
        engine->input().addSource(bot.get());
        engine->loadSceneNow(scenes::kStandardMatch);
    }
    ~MatchRun() { engine->input().removeSource(bot.get()); }
};

void BM_MatchSceneFrameDuringRallies(benchmark::State& state) {
    auto run = std::make_unique<MatchRun>(3);
    run->engine->runSeconds(10);  // past the descent and the first serve
    std::vector<double> micros;
    // Room for 1,048,576 samples, far above the 20000 iterations, so no reallocation falls inside
    // the loop.
    micros.reserve(1 << 20);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        run->engine->frame();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        if (eng::RunReport::done()) {
            state.PauseTiming();
            run.reset();  // one engine at a time
            // The number of frames timed so far serves as the seed, so each replacement match gets
            // a different one.
            run = std::make_unique<MatchRun>(static_cast<uint64_t>(micros.size()));
            run->engine->runSeconds(10);
            state.ResumeTiming();
        }
    }
    // Sorting turns positions into percentiles: of 20000 samples, the median is at index 10000 and
    // p99 at 19800.
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    // Takes 60 frames as one simulated second, so 20000 frames count as about 333 seconds, divided
    // by the time measured.
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchSceneFrameDuringRallies)->Iterations(20000);

void BM_FullMatch(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        // Building the engine, loading the scene and tearing both down are timed with the match.
        // Seeds run from 1 to 10, and a match still unfinished after 1800 seconds of engine time
        // is cut off.
        MatchRun run(seed++);
        while (!eng::RunReport::done() && run.engine->time().unscaledTime < 1800) run.engine->frame();
    }
    state.counters["matches_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullMatch)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
