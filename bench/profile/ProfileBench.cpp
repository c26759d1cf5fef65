// Profile costs: the save-and-reload every progress change does, and the encoding alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/profile/Player.h"
#include "game/profile/SaveSystem.h"

namespace {

// Gives each benchmark its own engine, data directory and filled-in player, and removes the
// directory afterwards. The constructor saves once, so a load has a profile to read from the first
// pass on. The benchmarks then time save plus load, load alone, and an encode and decode of a
// snapshot held in memory.
struct Fixture {
    // The process id keeps runs at the same time out of each other's files.
    std::string dir = (std::filesystem::temp_directory_path() / ("tt-bench-profile-" + std::to_string(::getpid()))).string();
    std::unique_ptr<eng::Engine> engine;
    Player* player = nullptr;

    Fixture() {
        eng::Log::setEcho(false);
        eng::EngineConfig cfg;
        cfg.dataDir = dir;
        engine = std::make_unique<eng::Engine>(cfg);
        engine->resetScene("Bench");
        eng::GameObject* holder = engine->scene().createGameObject("Saving");
        holder->setTag(tags::kSaving);
        player = holder->addComponent<Player>();
        // A well-played profile: every grade set, large balances.
        player->Money = 123456;
        player->Cookies = 789;
        // Lessons count from 1, and the grade is written through the returned pointer.
        for (int lesson = 1; lesson <= Player::kLessonCount; ++lesson) *player->lessonGrade(lesson) = "A+";
        player->SavedPlayer();
    }
    ~Fixture() {
        // The engine goes before its directory, and player dangles from here on. The error_code
        // overload below keeps a failed removal from throwing out of the destructor.
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_ProfileSaveAndLoad(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        // Changes the profile so that no two saves in a row hold the same data.
        ++f.player->Money;
        benchmark::DoNotOptimize(f.player->SavedPlayer());
        benchmark::DoNotOptimize(f.player->LoadPlayer());
    }
}
BENCHMARK(BM_ProfileSaveAndLoad)->Unit(benchmark::kMicrosecond);

void BM_ProfileLoad(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) benchmark::DoNotOptimize(f.player->LoadPlayer());
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMicrosecond);

void BM_ProfileEncodeDecode(benchmark::State& state) {
    Fixture f;
    // Copied once outside the loop, so only the encoding and decoding are timed.
    const PlayerData data(*f.player);
    for (auto _ : state) {
        std::string bytes = SaveSystem::encode(data);
        benchmark::DoNotOptimize(SaveSystem::decode(bytes));
    }
}
BENCHMARK(BM_ProfileEncodeDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
