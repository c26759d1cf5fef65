#pragma once
// What every game fixture needs first: its own empty data folder (per test and per process,
// so parallel test runs never share a profile) and an engine on it with a quiet log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game_test {

inline std::string freshDataDir(const char* group) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = std::string(info->test_suite_name()) + "." + info->name() + "-" + std::to_string(::getpid());
    for (char& c : leaf)
        if (c == '/') c = '_';
    const std::string dir = (std::filesystem::temp_directory_path() / group / leaf).string();
    std::filesystem::remove_all(dir);
    return dir;
}

inline std::unique_ptr<eng::Engine> quietEngine(const std::string& dataDir, uint64_t seed = 1) {
    eng::Log::setEcho(false);
    eng::Log::clear();
    eng::EngineConfig cfg;
    cfg.dataDir = dataDir;
    cfg.seed = seed;
    return std::make_unique<eng::Engine>(cfg);
}

}  // namespace game_test
