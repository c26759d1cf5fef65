#pragma once
// Fixture scenes for the shot families: a ball with a rigid body, the tagged aim points, the
// paddle holder with its input and location bands, the opponent paddle, the camera holder, the
// scene-kind marker and the lesson target, each only as far as the shots read them.
#include "tests/game/GameTestEngine.h"
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/camera/AutoCam.h"
#include "game/core/CourtFrame.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/opponent/PlaneAI_Trigger_III.h"
#include "game/player/BatMeLocation.h"
#include "game/player/InputControls4StadiumV.h"

namespace shots_test {

/// Where a free flight from `from` with `velocity` under `gravityY` is when it has covered the
/// horizontal distance to `aim`; the aim's height is compared by the caller.
inline eng::Vec3 crossingAbove(const eng::Vec3& from, const eng::Vec3& velocity, float gravityY,
                               const eng::Vec3& aim) {
    const float dx = aim.x - from.x, dz = aim.z - from.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    const float vh = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
    const float t = d / vh;
    return from + velocity * t + eng::Vec3{0, 0.5f * gravityY * t * t, 0};
}

/// Elevation of a velocity above the horizontal, degrees.
inline float elevationDegrees(const eng::Vec3& v) {
    return std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * eng::kRad2Deg;
}

class ShotScene : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = game_test::freshDataDir("tt-shot-tests");
        engine = game_test::quietEngine(dataDir);
        load(scenes::kStandardMatch);
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }

    /// A fresh fixture scene named `sceneName` with every object the shots read.
    void load(const std::string& sceneName, bool practice = false, float planeTargetX = 0.3f) {
        eng::Scene& s = engine->resetScene(sceneName);
        eng::Random::initState(12345);
        ball = s.createGameObject("Ball");
        ball->setTag(tags::kPingPongBall);
        ball->transform().setPosition({0.1f, 1.0f, -1.9f});
        body = ball->addComponent<eng::Rigidbody>();
        body->setUseGravity(false);

        targetAIS = tagged(s, "TargetAIS", tags::kTargetAIS, {0.0f, 0.9f, 1.0f});
        targetMS = tagged(s, "TargetMS", tags::kTargetMS, {0.0f, 0.926f, -1.0f});
        serveAIS = tagged(s, "ServeTargetAIS", tags::kServeTargetAIS, {0, 0.928f, 0.7f});
        serveAISExt = tagged(s, "ServeTargetAISExt", tags::kServeTargetAISExt, {0, 0.7f, 3.4f});
        serveMS = tagged(s, "ServeTargetMS", tags::kServeTargetMS, {0, 0.928f, -1.0f});
        serveMSExt = tagged(s, "ServeTargetMSExt", tags::kServeTargetMSExt, {0, 0.5f, -3.8f});

        eng::GameObject* holder = tagged(s, "BatMeHolder", tags::kPlayerBatHolder, {0.2f, 1.156f, -1.7f});
        input = holder->addComponent<InputControls4StadiumV>();
        location = holder->addComponent<BatMeLocation>();
        eng::GameObject* bat = tagged(s, "BatMe", tags::kPlayerBat, {0.2f, 1.156f, -1.7f});
        batInput = bat->addComponent<InputControls4StadiumV>();

        follower = tagged(s, "BatAI", tags::kBatAI, {0, 1.2f, 1.6f})->addComponent<BatFollowsBall>();
        autoCam = tagged(s, "CameraHolder", tags::kCameraHolder, {0, 2, -3})->addComponent<AutoCam>();
        plane = tagged(s, "PlaneAI", tags::kPlaneAI, {0, 1.2f, 1.5f})->addComponent<PlaneAI_Trigger_III>();
        marker = tagged(s, "What_Scene", tags::kWhatScene, {})->addComponent<What_Scene_Is_This>();
        marker->Practice_Scene = practice;
        planeTarget = s.createGameObject(objects::kPlaneTarget);
        planeTarget->transform().setPosition({planeTargetX, 0.9f, 1.1f});
    }

    static eng::GameObject* tagged(eng::Scene& s, const char* name, const char* tag, const eng::Vec3& p) {
        eng::GameObject* go = s.createGameObject(name);
        go->setTag(tag);
        go->transform().setPosition(p);
        return go;
    }

    float gravityY() const { return eng::Physics::gravity().y; }

    /// Checks that the ball's current velocity, from its current position, crosses `aim`.
    void expectFlightThrough(const eng::Vec3& aim, float gravity, float tolerance = 1e-3f) {
        const eng::Vec3 at = crossingAbove(ball->transform().position(), body->velocity(), gravity, aim);
        EXPECT_NEAR(at.x, aim.x, tolerance);
        EXPECT_NEAR(at.y, aim.y, tolerance);
        EXPECT_NEAR(at.z, aim.z, tolerance);
    }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    eng::GameObject* ball = nullptr;
    eng::Rigidbody* body = nullptr;
    eng::GameObject *targetAIS = nullptr, *targetMS = nullptr;
    eng::GameObject *serveAIS = nullptr, *serveAISExt = nullptr, *serveMS = nullptr, *serveMSExt = nullptr;
    eng::GameObject* planeTarget = nullptr;
    InputControls4StadiumV* input = nullptr;
    InputControls4StadiumV* batInput = nullptr;
    BatMeLocation* location = nullptr;
    BatFollowsBall* follower = nullptr;
    AutoCam* autoCam = nullptr;
    PlaneAI_Trigger_III* plane = nullptr;
    What_Scene_Is_This* marker = nullptr;
};

}  // namespace shots_test
