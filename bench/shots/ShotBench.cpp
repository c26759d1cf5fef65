// Shot costs: the pure solver, and a full aim-and-launch of the rally families in a fixture
// scene (tag lookups, table draw, anticipation, launch on the ball's rigid body).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/camera/AutoCam.h"
#include "game/core/Names.h"
#include "game/core/PingPong_Behaviour_T.h"
#include "game/core/PingPong_Behaviour_TSM.h"
#include "game/core/ShotSolver.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/opponent/PlaneAI_Trigger_III.h"
#include "game/player/BatMeLocation.h"
#include "game/player/InputControls4StadiumV.h"

using eng::Vec3;

namespace {

// Times the shot solver by itself, then a complete return from each end of the table. For the
// returns, a fixture creates the tagged objects once, the benchmark adds the shot behaviour to the
// ball, and each pass places the ball, acquires a target and launches, in that order. The solver
// case flips the aim between x = -0.4 and 0.4 so that its input changes on each pass.
void BM_AngledSolve(benchmark::State& state) {
    Vec3 aim{0.4f, 0.9f, 1.0f};
    for (auto _ : state) {
        aim.x = -aim.x;
        benchmark::DoNotOptimize(ShotSolver::angled({0.2f, 1.05f, -1.8f}, aim, -9.81f, 0.2f));
    }
}
BENCHMARK(BM_AngledSolve);

// The scene owns the ball and the input, so both raw pointers are good only while engine lives.
// The ball gets no shot behaviour here; each benchmark adds the one it measures.
struct Fixture {
    std::unique_ptr<eng::Engine> engine;
    eng::GameObject* ball = nullptr;
    InputControls4StadiumV* input = nullptr;

    Fixture() {
        eng::Log::setEcho(false);
        eng::EngineConfig cfg;
        cfg.dataDir = "/tmp/tt-bench-shots";
        engine = std::make_unique<eng::Engine>(cfg);
        eng::Scene& s = engine->resetScene(scenes::kStandardMatch);
        // Some unrelated objects so that the tag lookups search a scene of realistic size.
        for (int i = 0; i < 200; ++i) s.createGameObject("Filler")->setTag("Filler" + std::to_string(i % 20));
        ball = s.createGameObject("Ball");
        ball->setTag(tags::kPingPongBall);
        ball->addComponent<eng::Rigidbody>();
        // The tag doubles as the object's name, and the object is returned so that a component can
        // be added in the same statement.
        auto tagged = [&](const char* tag, Vec3 p) {
            eng::GameObject* go = s.createGameObject(tag);
            go->setTag(tag);
            go->transform().setPosition(p);
            return go;
        };
        tagged(tags::kTargetAIS, {0, 0.9f, 1});
        tagged(tags::kTargetMS, {0, 0.926f, -1});
        eng::GameObject* holder = tagged(tags::kPlayerBatHolder, {0.2f, 1.156f, -1.7f});
        input = holder->addComponent<InputControls4StadiumV>();
        // Set by hand, because the benchmarks call no engine frame that could work out the
        // paddle's location.
        holder->addComponent<BatMeLocation>()->batMeAtFront = true;
        tagged(tags::kBatAI, {0, 1.2f, 1.6f})->addComponent<BatFollowsBall>();
        tagged(tags::kCameraHolder, {0, 2, -3})->addComponent<AutoCam>();
        tagged(tags::kPlaneAI, {0, 1.2f, 1.5f})->addComponent<PlaneAI_Trigger_III>();
        tagged(tags::kWhatScene, {})->addComponent<What_Scene_Is_This>()->Career_Scene = true;
    }
};

void BM_PlayerReturnAimAndLaunch(benchmark::State& state) {
    Fixture f;
    auto* tsm = f.ball->addComponent<PingPong_Behaviour_TSM>();
    for (auto _ : state) {
        // Each shot starts from the same point, just behind the paddle holder at z = -1.7.
        f.ball->transform().setPosition({0.2f, 1.05f, -1.75f});
        // The swipe flags are raised again on each pass, so a shot does not depend on what the
        // last one left in them.
        f.input->swipeFast = true;
        f.input->swipeThirtyUpRight = true;
        f.input->swipeOthers = true;
        tsm->AcquireTargetAIS();
        tsm->LaunchToAIS();
    }
}
BENCHMARK(BM_PlayerReturnAimAndLaunch);

void BM_OpponentReturnAimAndLaunch(benchmark::State& state) {
    Fixture f;
    auto* t = f.ball->addComponent<PingPong_Behaviour_T>();
    for (auto _ : state) {
        // Puts the ball between the opponent's plane at z = 1.5 and its bat at 1.6.
        f.ball->transform().setPosition({0.1f, 1.15f, 1.55f});
        t->AcquireTargetMS_Varies();
        t->LaunchToMS();
    }
}
BENCHMARK(BM_OpponentReturnAimAndLaunch);

}  // namespace
