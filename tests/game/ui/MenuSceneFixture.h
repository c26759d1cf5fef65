#pragma once
// The real home menu (and other registered scenes) on a fresh data folder, driven through the
// engine's input: taps land on the objects' on-screen centres, keys go down and up as a keyboard's.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/TestAdScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Names.h"
#include "game/profile/Logging.h"
#include "game/ui/StaticScript.h"
#include "tests/game/GameTestEngine.h"

namespace menu_test {

class MenuScene : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = game_test::freshDataDir("tt-menu-tests");
        startProcess();
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dataDir);
        StaticScript::savedVariable = 0;
    }
    /// A new run of the application on the same data folder: the process-wide values start over.
    void startProcess() {
        engine.reset();
        StaticScript::savedVariable = 0;
        StaticScript::savedLessonsVariable = 1;
        StaticScript::savedLegendsVariable = 1;
        Logging::beginRun();
        engine = game_test::quietEngine(dataDir);
    }
    void load(const char* scene) { ASSERT_TRUE(engine->loadSceneNow(scene)); }
    void seconds(double s) { engine->runSeconds(s); }

    eng::GameObject* object(const std::string& nameOrPath) {
        eng::GameObject* go = engine->scene().find(nameOrPath, true);
        EXPECT_NE(go, nullptr) << "no \"" << nameOrPath << "\"";
        return go;
    }
    /// A finger down on the object's centre in one frame, up in the next.
    void tap(const std::string& nameOrPath) {
        eng::GameObject* go = object(nameOrPath);
        if (!go) return;
        const eng::Vec2 at = go->getComponent<eng::RectTransform>()->screenRect().center();
        engine->input().pointerDown(kFinger, at);
        engine->frame();
        engine->input().pointerUp(kFinger, at);
        engine->frame();
    }
    /// Escape down for `heldSeconds` (at least one frame), then up.
    void pressEscape(double heldSeconds = 0) {
        engine->input().keyDown(eng::Key::Escape);
        engine->frame();
        if (heldSeconds > 0) engine->runSeconds(heldSeconds);
        engine->input().keyUp(eng::Key::Escape);
        engine->frame();
    }
    bool canvasOn(const char* name) {
        eng::GameObject* go = object(name);
        return go && go->getComponent<eng::Canvas>()->enabled();
    }
    /// The home menu past its opening page, ready for taps.
    void openHomeMenu() {
        load(scenes::kStartMenu);
        seconds(0.5);
        // Home from a match is the arrival interstitial's break; a player waits it out.
        for (int i = 0; i < 60 && eng::TestAdScreen::get().fullScreenVisible(); ++i) seconds(0.1);
        // A first launch may ask for consent over the opening page; a player answers it first.
        if (eng::GameObject* consent = engine->scene().find("CanvasConsent"))
            if (auto* c = consent->getComponent<eng::Canvas>(); c && c->enabled()) tap("CanvasConsent/Panel/ButtonNotNow");
        tap("TapAnywhere");
        seconds(1.5);
    }

    static constexpr int kFinger = 3;
    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace menu_test
