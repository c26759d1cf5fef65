#pragma once
// What every game fixture needs first: its own empty data folder (per test and per process,
// so parallel test runs never share a profile) and an engine on it with a quiet log; and a
// finger's tap on a button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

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

/// A finger tap (finger 3) on the centre of the interactable button at `path`, and three frames.
inline void tapButton(eng::Engine& engine, const char* path) {
    eng::GameObject* go = eng::GameObject::find(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->getComponent<eng::Button>()->interactable()) << path;
    const eng::Vec2 at = go->getComponent<eng::RectTransform>()->screenRect().center();
    engine.input().pointerDown(3, at);
    engine.frame();
    engine.input().pointerUp(3, at);
    engine.runFrames(3);
}

}  // namespace game_test
