#pragma once
// Fixture scenes for the serve and drill launchers: a small ball template (body and sphere),
// the aim point "TargetMS", the camera holder, the two serve-cube objects, the opponent's return
// plane with a probe for its messages, the paddle holder with its input, the paddle, and the
// third-collision checkers, each only as far as the launchers read them.
#include "tests/game/GameTestEngine.h"
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/camera/AutoCam.h"
#include "game/core/Names.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/rally/NetBand.h"
#include "game/opponent/OffPlaneAICol.h"
#include "game/opponent/ServiceCubeAITrig.h"
#include "game/opponent/ServiceCubeAITrigIServ.h"
#include "game/opponent/ServiceCubeMeTrig.h"
#include "game/opponent/ServiceCubeMeTrigIServ.h"

namespace launch_test {

/// Counts the return plane's switch messages.
class PlaneProbe : public eng::Behaviour {
public:
    int offCount = 0, onCount = 0;
    PlaneProbe() {
        TT_OP(PlaneProbe, offPlaneAICol);
        TT_OP(PlaneProbe, onPlaneAICol);
    }
    void offPlaneAICol() { ++offCount; }
    void onPlaneAICol() { ++onCount; }
};

/// Court numbers the checks use: the ball centre rests on the table at 0.9; the player's half
/// of the table is z in (-1.37, 0), |x| < 0.7625.
inline constexpr float kTableBallY = 0.9f;
inline constexpr float kTableEndZ = 1.37f;
inline constexpr float kTableHalfWidth = 0.7625f;
/// The paddle's own layer: the first of the hit layers the ball's layer is switched against.
inline constexpr int kPaddleHitLayer = netband::kHitLayers.front();

inline bool near(const eng::Vec3& a, const eng::Vec3& b) { return eng::Vec3::distance(a, b) < 1e-4f; }

/// Elevation of a velocity above the horizontal, degrees.
inline float elevationDegrees(const eng::Vec3& v) {
    return std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * eng::kRad2Deg;
}

class LauncherScene : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = game_test::freshDataDir("tt-launcher-tests");
        engine = game_test::quietEngine(dataDir);
        buildScene();
    }
    /// A fresh fixture scene (tests with a table of cases start each case with one).
    void buildScene() {
        engine->resetScene("Fixture");
        eng::Random::initState(4242);
        eng::Log::clear();

        targetMS = tagged("TargetMS", tags::kTargetMS, {0, 0.926f, -1.0f});
        camera = tagged("CameraHolder", tags::kCameraHolder, {0, 2, -3})->addComponent<AutoCam>();
        serveAIS = tagged("ServeTargetAIS", tags::kServeTargetAIS, {0, 0.928f, 0.7f});
        cubeAI = serveAIS->addComponent<ServiceCubeAITrig>();
        serveMS = tagged("ServeTargetMS", tags::kServeTargetMS, {0, 0.928f, -1.0f});
        cubeMe = serveMS->addComponent<ServiceCubeMeTrig>();
        cubeAIServ = serveAIS->addComponent<ServiceCubeAITrigIServ>();
        cubeMeServ = serveMS->addComponent<ServiceCubeMeTrigIServ>();
        plane = tagged(objects::kPlaneAI, tags::kPlaneAI, {0, 1.1f, 1.9f});
        planeBox = plane->addComponent<eng::BoxCollider>();
        planeBox->setIsTrigger(true);
        planeOff = plane->addComponent<OffPlaneAICol>();
        planeProbe = plane->addComponent<PlaneProbe>();
        holder = tagged("BatMeHolder", tags::kPlayerBatHolder, {0.2f, 1.156f, -2.0f});
        controls = holder->addComponent<InputControls4StadiumV>();
        bat = tagged("BatMe", tags::kPlayerBat, {0.2f, 1.156f, -2.0f});
        bat->setLayer(kPaddleHitLayer);
        batBox = bat->addComponent<eng::BoxCollider>();
        batBox->setSize({0.16f, 0.16f, 0.04f});
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }

    eng::GameObject* tagged(const std::string& name, const char* tag, const eng::Vec3& at) {
        eng::GameObject* go = engine->scene().createGameObject(name);
        go->setTag(tag);
        go->transform().setPosition(at);
        return go;
    }
    eng::GameObject* point(const std::string& name, const eng::Vec3& at) {
        eng::GameObject* go = engine->scene().createGameObject(name);
        go->transform().setPosition(at);
        return go;
    }

    /// A ball template with just a body (gravity off, so the launcher must switch it on) and a
    /// sphere; tagged `tag` so tests choose whether a made ball counts as "in play".
    static eng::Prefab ballPrefab(std::string tag = tags::kPingPongBall) {
        return eng::Prefab{"PingPongBall", [tag](eng::Scene& s) {
                               eng::GameObject* ball = s.createGameObject("PingPongBall");
                               ball->setTag(tag);
                               ball->setLayer(layers::kBall);
                               ball->addComponent<eng::Rigidbody>()->setUseGravity(false);
                               ball->addComponent<eng::SphereCollider>()->setRadius(0.02f);
                               return ball;
                           }};
    }
    int ballCount(const char* tag = tags::kPingPongBall) const {
        std::vector<eng::GameObject*> out;
        engine->scene().findGameObjectsWithTag(tag, out);
        return static_cast<int>(out.size());
    }
    eng::GameObject* newestBall(const char* tag = tags::kPingPongBall) const {
        std::vector<eng::GameObject*> out;
        engine->scene().findGameObjectsWithTag(tag, out);
        return out.empty() ? nullptr : out.back();
    }

    /// A touch at pixel `at` that goes down this frame and is released the next; its Ended
    /// phase shows in the frame after the release.
    void tap(eng::Vec2 at, int finger = 0) {
        engine->input().pointerDown(finger, at);
        engine->frame();
        engine->input().pointerUp(finger, at);
        engine->frame();
    }
    void idle(int frames) { engine->runFrames(frames); }
    eng::Vec2 screenCentre() const {
        return {0.5f * static_cast<float>(eng::Screen::width()), 0.5f * static_cast<float>(eng::Screen::height())};
    }

    /// Flies `ball` in the physics world for `frames` frames; its positions, the current one first.
    std::vector<eng::Vec3> fly(eng::GameObject& ball, int frames = 90) {
        std::vector<eng::Vec3> path{ball.transform().position()};
        for (int i = 0; i < frames; ++i) {
            engine->frame();
            path.push_back(ball.transform().position());
        }
        return path;
    }
    /// The path's height when it has covered the horizontal distance from `start` to `over`
    /// (interpolated between steps).
    static float heightWhenOver(const std::vector<eng::Vec3>& path, const eng::Vec3& start, const eng::Vec3& over) {
        const float total = std::hypot(over.x - start.x, over.z - start.z);
        for (size_t i = 1; i < path.size(); ++i) {
            const eng::Vec3& prev = path[i - 1];
            const eng::Vec3& now = path[i];
            const float covered = std::hypot(now.x - start.x, now.z - start.z);
            if (covered >= total) {
                const float before = std::hypot(prev.x - start.x, prev.z - start.z);
                const float f = (total - before) / (covered - before);
                return prev.y + (now.y - prev.y) * f;
            }
        }
        ADD_FAILURE() << "the ball never covered the distance";
        return 0;
    }
    /// Where the path first comes down through height `y` (interpolated).
    static eng::Vec3 whereItComesDownTo(const std::vector<eng::Vec3>& path, float y) {
        for (size_t i = 1; i < path.size(); ++i) {
            const eng::Vec3& prev = path[i - 1];
            const eng::Vec3& now = path[i];
            if (now.y <= y && prev.y > y) return prev + (now - prev) * ((prev.y - y) / (prev.y - now.y));
        }
        ADD_FAILURE() << "the ball never came down to " << y;
        return {};
    }
    /// How far below the exact arc the world's 0.02 s steps put a ball after `flightTime`.
    static float stepDrift(float flightTime) {
        return 0.5f * eng::Physics::gravity().y * eng::Time::kFixedStep * flightTime;
    }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    eng::GameObject* targetMS = nullptr;
    AutoCam* camera = nullptr;
    eng::GameObject* serveAIS = nullptr;
    eng::GameObject* serveMS = nullptr;
    ServiceCubeAITrig* cubeAI = nullptr;
    ServiceCubeMeTrig* cubeMe = nullptr;
    ServiceCubeAITrigIServ* cubeAIServ = nullptr;
    ServiceCubeMeTrigIServ* cubeMeServ = nullptr;
    eng::GameObject* plane = nullptr;
    eng::BoxCollider* planeBox = nullptr;
    OffPlaneAICol* planeOff = nullptr;
    PlaneProbe* planeProbe = nullptr;
    eng::GameObject* holder = nullptr;
    InputControls4StadiumV* controls = nullptr;
    eng::GameObject* bat = nullptr;
    eng::BoxCollider* batBox = nullptr;
};

}  // namespace launch_test
