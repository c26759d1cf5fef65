// One frame of a match fixture scene with a ball from the template in flight, carrying every
// ball behaviour (tracking, location, spin, lifetime, sounds, all shot families): the table
// and floor it bounces on, a camera it may leave, and the objects its behaviours look up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/Ball_Checker_If_Null.h"
#include "game/core/Names.h"
#include "game/core/Pong_Sound.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/practice/HitCountDisplay.h"
#include "scenes/templates/BallTemplate.h"

namespace {

struct BallScene {
    std::unique_ptr<eng::Engine> engine;
    eng::Prefab ballPrefab = scenes::makeBallPrefab();
    eng::Ref<eng::GameObject> ball;
    int framesInFlight = 0;

    BallScene() {
        eng::Log::setEcho(false);
        eng::EngineConfig cfg;
        cfg.dataDir = (std::filesystem::temp_directory_path() / "tt-bench-ball").string();
        engine = std::make_unique<eng::Engine>(cfg);
        eng::Scene& s = engine->resetScene(scenes::kStandardMatch);
        // Unrelated objects so that the tag lookups search a scene of realistic size.
        for (int i = 0; i < 200; ++i) s.createGameObject("Filler")->setTag("Filler" + std::to_string(i % 20));
        tagged(s, tags::kWhatScene)->addComponent<What_Scene_Is_This>()->Career_Scene = true;
        tagged(s, tags::kHitCountDisplay)->addComponent<HitCountDisplay>();
        tagged(s, tags::kBallNullManager)->addComponent<Ball_Checker_If_Null>();
        tagged(s, tags::kPlaneAI);
        tagged(s, tags::kMyScoreText);
        tagged(s, tags::kAIScoreText);
        tagged(s, tags::kPlayerBatHolder)->transform().setPosition({0, 1.1f, -1.8f});
        eng::GameObject* table = tagged(s, tags::kTable);
        table->transform().setPosition({0, 0.86f, 0});
        table->addComponent<eng::BoxCollider>()->setSize({1.525f, 0.04f, 2.74f});
        table->addComponent<Pong_Sound>();
        eng::GameObject* floor = tagged(s, tags::kGround);
        floor->transform().setPosition({0, -0.1f, 0});
        floor->addComponent<eng::BoxCollider>()->setSize({20, 0.2f, 20});
        eng::GameObject* cam = tagged(s, tags::kMainCamera);
        cam->transform().setPosition({0, 2.0f, -4.0f});
        cam->addComponent<eng::Camera>();
        relaunch();
    }

    static eng::GameObject* tagged(eng::Scene& s, const char* tag) {
        eng::GameObject* go = s.createGameObject(tag);
        go->setTag(tag);
        return go;
    }

    /// A served-looking flight from the player's end that bounces once on the opponent's half.
    void relaunch() {
        if (!ball) ball = engine->scene().instantiate(ballPrefab, {0.1f, 1.1f, -1.3f}, eng::Quat::identity());
        ball->transform().setPosition({0.1f, 1.1f, -1.3f});
        auto* body = ball->getComponent<eng::Rigidbody>();
        body->setVelocity({-0.2f, 1.2f, 4.5f});
        body->setAngularVelocity({5.0f, 0.0f, 0.0f});
        framesInFlight = 0;
    }

    void frame() {
        if (!ball || ++framesInFlight > 40) relaunch();
        engine->frame();
    }
};

void BM_BallInFlightFrame(benchmark::State& state) {
    BallScene scene;
    for (int i = 0; i < 30; ++i) scene.frame();  // warm up: starts, contacts, caches
    for (auto _ : state) scene.frame();
}
BENCHMARK(BM_BallInFlightFrame);

}  // namespace
