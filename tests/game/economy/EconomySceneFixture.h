#pragma once
// The economy's fixture scenes run headless, with taps through the real touch input and a
// restart that is a new engine on the same data folder, as a new run of the game would be.
#include "tests/game/GameTestEngine.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/PlayerData.h"
#include "game/profile/SaveSystem.h"

namespace economy_test {

class EconomyScene : public ::testing::Test {
protected:
    void SetUp() override { dataDir = game_test::freshDataDir("tt-economy"); }
    void TearDown() override {
        // The game's own account of what happened, for a failing case.
        if (HasFailure())
            for (const auto& line : eng::Log::lines()) std::fprintf(stderr, "  log: %s\n", line.text.c_str());
        engine.reset();
        eng::Settings::clearOverrides();
        std::filesystem::remove_all(dataDir);
    }

    /// A new run of the game in `scene` on the same data folder.
    void startGame(const std::string& scene, uint64_t seed = 1) {
        engine.reset();
        engine = game_test::quietEngine(dataDir, seed);
        ASSERT_TRUE(engine->loadSceneNow(scene));
    }

    /// Runs frames, giving the web worker a little real time, until `done` (at most ~8 s).
    template <class F> bool runUntil(F done, int maxFrames = 1600) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    eng::Button* button(const std::string& path) {
        eng::GameObject* go = engine->scene().find(path, true);
        return go ? go->getComponent<eng::Button>() : nullptr;
    }
    std::string caption(const std::string& buttonPath) {
        eng::GameObject* go = engine->scene().find(buttonPath + "/Text", true);
        eng::Text* t = go ? go->getComponent<eng::Text>() : nullptr;
        return t ? t->text : "<no text>";
    }

    /// A finger down on the object's centre for one frame, then up: what a player's tap is.
    void tap(const std::string& path) {
        eng::GameObject* go = engine->scene().find(path);
        ASSERT_NE(go, nullptr) << path;
        auto* rect = go->getComponent<eng::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        tapAt(rect->screenRect().center());
    }
    void tapAt(eng::Vec2 at) {
        engine->input().pointerDown(0, at);
        engine->frame();
        engine->input().pointerUp(0, at);
        engine->frame();
    }

    /// The profile as the save file holds it now.
    std::optional<PlayerData> saved() const { return SaveSystem::LoadPlayer(); }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace economy_test
