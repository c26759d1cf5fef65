#pragma once
// A fresh engine with its own temporary data folder for each test, and the profile holder.
#include "tests/game/GameTestEngine.h"
#include <gtest/gtest.h>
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

class ProfileTestEngine : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = game_test::freshDataDir("tt-game-tests");
        eng::Log::setEcho(false);
        eng::Log::clear();
        restart();
    }
    /// A new engine on the same data folder, as a new run of the application would have.
    void restart() {
        engine.reset();
        eng::EngineConfig cfg;
        cfg.dataDir = dataDir;
        engine = std::make_unique<eng::Engine>(cfg);
        engine->resetScene("Fixture");
    }
    void TearDown() override {
        engine.reset();
        std::error_code ec;
        std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dataDir, ec);
    }
    eng::Scene& scene() { return engine->scene(); }

    /// A new "Saving" object with a `Player`, which loads the file as it is created.
    Player* createProfileHolder() {
        eng::GameObject* go = scene().createGameObject("Saving");
        go->setTag(tags::kSaving);
        return go->addComponent<Player>();
    }
    /// A fresh scene whose profile holder loads the file, as the next scene would.
    Player* nextScene() {
        engine->resetScene("Fixture");
        return createProfileHolder();
    }
    std::string profilePath() const { return dataDir + "/" + SaveSystem::kFileName; }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
};
