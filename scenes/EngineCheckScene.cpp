// A small scene for checking the engine through the runner: objects, behaviours, a routine.
#include "engine/core/Engine.h"
#include "game/core/Names.h"
#include "scenes/SceneRegistration.h"

namespace {

/// Spins its object and counts frames, so a run shows update, routines and delayed calls working.
class EngineCheckSpinner : public eng::Behaviour {
public:
    float degreesPerSecond = 90.0f;
    int ticks = 0;
    EngineCheckSpinner() { TT_OP(EngineCheckSpinner, Tick); }
    void start() override {
        invokeRepeating("Tick", 1.0f, 1.0f);
        startRoutine(Pulse());
    }
    void update() override { transform().rotate({0, degreesPerSecond * eng::Time::deltaTime(), 0}); }
    void Tick() { ++ticks; }

private:
    eng::Routine Pulse() {
        for (;;) {
            transform().setLocalScale(eng::Vec3::one() * 1.1f);
            co_await eng::waitSeconds(0.5f);
            transform().setLocalScale(eng::Vec3::one());
            co_await eng::waitSeconds(0.5f);
        }
    }
};

void buildEngineCheck(eng::Scene& scene) {
    for (int i = 0; i < 8; ++i) {
        eng::GameObject* cube = scene.createGameObject("Cube" + std::to_string(i));
        cube->transform().setPosition({static_cast<float>(i) - 3.5f, 1.0f, 3.0f});
        cube->addComponent<EngineCheckSpinner>()->degreesPerSecond = 30.0f * static_cast<float>(i + 1);
    }
}

}  // namespace

TT_SCENE(scenes::kEngineCheck, buildEngineCheck);
