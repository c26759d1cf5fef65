/*
 * Base fixture that gives a test its own engine, scene and folder and removes them afterwards; a
 * derived fixture calls this SetUp before touching the scene.
 */
#pragma once
// A fresh engine with a temporary data folder for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto base = std::filesystem::temp_directory_path() / "tt-engine-tests";
        dataDir = (base / std::to_string(::testing::UnitTest::GetInstance()->random_seed()) /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())
                      .string();
        // The path is built from the seed and the test's name alone, so leftovers of an earlier
        // run may be there.
        std::filesystem::remove_all(dataDir);
        eng::Log::setEcho(false);
        eng::Log::clear();
        eng::EngineConfig cfg;
        cfg.dataDir = dataDir;
        engine = std::make_unique<eng::Engine>(cfg);
        engine->resetScene("Fixture");
    }
    void TearDown() override {
        // The engine goes first, since its last save would otherwise write into the removed
        // folder.
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }
    eng::Scene& scene() { return engine->scene(); }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
};
