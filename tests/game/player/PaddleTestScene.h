#pragma once
// Fixture scenes for the touch paddle: the main camera behind the player's end, the maneuver
// plane at its rally pose, the paddle holder with its input and location bands, and the paddle
// with its mesh and box collider. Touches go through the engine's scripted input.
#include "tests/game/GameTestEngine.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Names.h"
#include "game/player/BatMeLocation.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/player/ManeuverPlane.h"

namespace paddle_test {

class PaddleScene : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = game_test::freshDataDir("tt-paddle-tests");
        engine = game_test::quietEngine(dataDir);
        build(scenes::kStandardMatch);
    }
    void TearDown() override {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    /// A fresh scene with the camera, the plane, the holder and the paddle.
    void build(const std::string& sceneName) {
        eng::Scene& s = engine->resetScene(sceneName);
        s.beginBuild();
        cameraObject = s.createGameObject("Main Camera");
        cameraObject->setTag(tags::kMainCamera);
        cameraObject->transform().setPosition({0.219f, 1.9f, -3.9f});
        cameraObject->transform().lookAt({0.219f, 0.9f, -0.6f});
        camera = cameraObject->addComponent<eng::Camera>();
        camera->setFieldOfView(47.0f);

        plane = ManeuverPlane::create(s)->getComponent<ManeuverPlane>();

        holder = s.createGameObject("BatMeHolder");
        holder->setTag(tags::kPlayerBatHolder);
        holder->transform().setPosition(kStart);
        input = holder->addComponent<InputControls4StadiumV>();
        input->layer = eng::LayerMask::of(layers::kManeuverPlane);
        location = holder->addComponent<BatMeLocation>();

        bat = s.createGameObject("BatMe", &holder->transform());
        bat->setTag(tags::kPlayerBat);
        batBox = bat->addComponent<eng::BoxCollider>();
        batBox->setSize({0.16f, 0.16f, 0.02f});
        batBox->setIsTrigger(true);
        eng::GameObject* model = s.createGameObject("Model", &bat->transform());
        mesh = model->addComponent<eng::MeshRenderer>();
        s.endBuild();
        engine->frame();  // starts
    }

    eng::Vec2 screen(float fx, float fy) const {
        return {fx * static_cast<float>(eng::Screen::width()), fy * static_cast<float>(eng::Screen::height())};
    }
    void down(eng::Vec2 p, int id = 0) { engine->input().pointerDown(id, p); }
    void move(eng::Vec2 p, int id = 0) { engine->input().pointerMove(id, p); }
    void up(eng::Vec2 p, int id = 0) { engine->input().pointerUp(id, p); }
    void frame() { engine->frame(); }
    void frames(int n) { engine->runFrames(n); }

    /// Where the camera's ray through `pixels` meets the rally pose's horizontal surface.
    eng::Vec3 onRallyPlane(eng::Vec2 pixels) const {
        const eng::Ray ray = camera->screenPointToRay({pixels.x, pixels.y, 0});
        const float t = (ManeuverPlane::kRallyPose.position.y - ray.origin.y) / ray.direction.y;
        return ray.getPoint(t);
    }

    /// Away from every band, out of the plane's reach.
    static constexpr eng::Vec3 kStart{0.0f, 0.0f, -5.0f};

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    eng::GameObject* cameraObject = nullptr;
    eng::Camera* camera = nullptr;
    ManeuverPlane* plane = nullptr;
    eng::GameObject* holder = nullptr;
    InputControls4StadiumV* input = nullptr;
    BatMeLocation* location = nullptr;
    eng::GameObject* bat = nullptr;
    eng::BoxCollider* batBox = nullptr;
    eng::MeshRenderer* mesh = nullptr;
};

}  // namespace paddle_test
