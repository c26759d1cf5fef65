/*
 * Runs a quiet engine on a throwaway data folder and lets a test tap it and read back what it
 * logged and which addresses it opened. SetUp prepares the folders and calls restart, which a test
 * may call again to begin a new run on the same data. Restart also notes how many addresses were
 * already open, so urlsOpened reports those of the current run alone. Taps pass through the
 * engine's input and need frames to take effect.
 */
#pragma once
// A fixture scene for the service pieces: its own data and config folders, the profile holder,
// the local advertising SDKs installed fresh, and taps through the real touch input.
#include "tests/game/GameTestEngine.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/render/Camera.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/Settings.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/profile/Player.h"

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = game_test::freshDataDir("tt-services");
        eng::Settings::clearOverrides();
        eng::Settings::setConfigDir(dataDir + "/config");
        restart("Fixture");
    }
    void TearDown() override {
        // The engine goes before its folder is removed, so nothing is still running on the deleted
        // files.
        engine.reset();
        eng::Settings::clearOverrides();
        std::filesystem::remove_all(dataDir);
    }
    /// A new engine on the same folders (a new run of the game), with a fresh scene `name`.
    void restart(const std::string& name) {
        // The old engine is destroyed before the new one is made, so two never share the data
        // folder.
        engine.reset();
        engine = game_test::quietEngine(dataDir);
        auto m = std::make_unique<eng::LocalAdMediation>();
        // The raw pointer is taken before the move, because install takes over ownership.
        mediation = m.get();
        eng::AdMediation::install(std::move(m));
        auto s = std::make_unique<eng::LocalAdService>();
        service = s.get();
        eng::AdService::install(std::move(s));
        engine->resetScene(name);
        urlsBefore = eng::Platform::openedURLs().size();
    }
    eng::Scene& scene() { return engine->scene(); }
    Player* createProfile() {
        eng::GameObject* go = scene().createGameObject("Saving");
        go->setTag(tags::kSaving);
        return go->addComponent<Player>();
    }
    eng::Camera* createCamera() {
        eng::GameObject* cam = scene().createGameObject("Main Camera");
        cam->setTag(tags::kMainCamera);
        cam->transform().setPosition({0, 1.6f, 0});
        auto* c = cam->addComponent<eng::Camera>();
        c->setFieldOfView(60.0f);
        return c;
    }
    void frames(int n) { engine->runFrames(n); }
    // Rounds to the nearest whole frame at 60 a second: 0.5 s gives 30 frames, 0.99 s gives 59.
    void seconds(double s) { engine->runFrames(static_cast<int>(s * 60.0 + 0.5)); }
    void tapAt(eng::Vec2 p) {
        // Press and release share one pointer id and fall in separate frames, so a tap costs two
        // frames.
        engine->input().pointerDown(7, p);
        engine->frame();
        engine->input().pointerUp(7, p);
        engine->frame();
    }
    /// Taps the middle of a UI object's rectangle on screen.
    void tapUi(const eng::GameObject* go) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(go, nullptr);
        tapAt(eng::RectTransform::ensure(const_cast<eng::GameObject&>(*go))->screenRect().center());
    }
    void tapUi(const char* nameOrPath) { tapUi(scene().find(nameOrPath, true)); }
    /// Taps where the main camera sees a world point.
    void tapWorld(const eng::Vec3& p) {
        // Needs a main camera, so createCamera has to come first.
        const eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(p);
        tapAt({s.x, s.y});
    }
    static int logged(const std::string& text) {
        return static_cast<int>(std::count_if(eng::Log::lines().begin(), eng::Log::lines().end(),
                                              [&](const eng::LogLine& l) { return l.text.find(text) != std::string::npos; }));
    }
    static int warnings() {
        // Counts every level but Info, over all the lines the log holds; compare two counts to
        // judge one step.
        return static_cast<int>(std::count_if(eng::Log::lines().begin(), eng::Log::lines().end(),
                                              [](const eng::LogLine& l) { return l.level != eng::LogLevel::Info; }));
    }
    std::vector<std::string> urlsOpened() const {
        const auto& all = eng::Platform::openedURLs();
        // With 2 addresses noted at restart and 3 now, the last one is returned. The min keeps the
        // start inside a list that has become shorter.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(urlsBefore, all.size())), all.end()};
    }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    eng::LocalAdMediation* mediation = nullptr;
    eng::LocalAdService* service = nullptr;
    size_t urlsBefore = 0;
};
