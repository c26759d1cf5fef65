#pragma once
// Fixture for the match camera: a fresh engine with a temporary data folder, the camera holder
// with the main camera as its child at the playing position, and small helpers.
#include "tests/game/GameTestEngine.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/core/Names.h"

namespace camera_test {

/// Yaw of a rotation in degrees, in (-180, 180].
inline float signedYaw(const eng::Quat& q) {
    const float y = q.eulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

class CameraScene : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = game_test::freshDataDir("tt-camera-tests");
        engine = game_test::quietEngine(dataDir);
        eng::Scene& s = engine->resetScene("Fixture");
        holder = s.createGameObject("CameraHolder");
        holder->setTag(tags::kCameraHolder);
        mainCam = s.createGameObject("Main Camera", &holder->transform());
        mainCam->setTag(tags::kMainCamera);
        mainCam->transform().setLocalPosition(kPlayPos);
        camera = mainCam->addComponent<eng::Camera>();
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }
    void frames(int n) { engine->runFrames(n); }
    uint64_t fixedSteps() { return engine->time().fixedStepCount; }
    /// Runs frames until at least `n` more physics steps have run.
    void steps(uint64_t n) {
        const uint64_t until = fixedSteps() + n;
        while (fixedSteps() < until) engine->frame();
    }
    float camX() const { return mainCam->transform().position().x; }

    static constexpr eng::Vec3 kPlayPos{0.0f, 2.15f, -3.63f};
    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    eng::GameObject* holder = nullptr;
    eng::GameObject* mainCam = nullptr;
    eng::Camera* camera = nullptr;
};

}  // namespace camera_test
