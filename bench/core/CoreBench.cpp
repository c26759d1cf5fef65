// Engine core costs: tag lookup, routine start/finish, a frame of many behaviours.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

std::unique_ptr<Engine> makeEngine() {
    Log::setEcho(false);
    EngineConfig cfg;
    cfg.dataDir = "/tmp/tt-bench-core";
    auto e = std::make_unique<Engine>(cfg);
    e->resetScene("Bench");
    return e;
}

// Spreads the objects over 40 tags: 400 objects put ten on each. None of these tags equals the one
// the benchmarks look up.
void fillScene(Scene& s, int objects) {
    for (int i = 0; i < objects; ++i) s.createGameObject("Obj" + std::to_string(i))->setTag("Tag" + std::to_string(i % 40));
}

void BM_FindWithTag(benchmark::State& state) {
    auto engine = makeEngine();
    fillScene(engine->scene(), 400);
    engine->scene().createGameObject("Ball")->setTag("PingPongBall");
    // DoNotOptimize keeps the compiler from discarding a lookup whose result goes unused.
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::findWithTag("PingPongBall"));
}
BENCHMARK(BM_FindWithTag);

class Starter : public Behaviour {
public:
    // Suspends once and ends when resumed, so each routine costs one start, one resume and one
    // finish.
    Routine Quick() { co_await nextFrame(); }
};

void BM_Start1000RoutinesAndFinishThem(benchmark::State& state) {
    auto engine = makeEngine();
    auto* s = engine->scene().createGameObject("Starter")->addComponent<Starter>();
    // Runs the new component's first frame before timing begins.
    engine->frame();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) s->startRoutine(s->Quick());
        engine->frame();  // resumes and frees all of them
    }
    // Counts routines rather than frames, so the report shows routines per second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Start1000RoutinesAndFinishThem)->Unit(benchmark::kMicrosecond);

struct Payload : Component {
    float value = 1.0f;
};

class Seeker : public Behaviour {
public:
    // Accumulating the value gives the lookup result a use.
    float sum = 0;
    // Expects the tagged object to carry a Payload; only a missing object is tolerated.
    void update() override {
        GameObject* target = GameObject::findWithTag("PingPongBall");
        if (target) sum += target->getComponent<Payload>()->value;
    }
};

void BM_FrameWith300Behaviours(benchmark::State& state) {
    auto engine = makeEngine();
    Scene& scene = engine->scene();
    fillScene(scene, 100);
    scene.createGameObject("Ball")->setTag("PingPongBall");
    scene.findWithTag("PingPongBall")->addComponent<Payload>();
    // Each timed frame therefore makes 300 tag lookups in a scene of 401 objects: 100 fillers, the
    // ball and the seekers.
    for (int i = 0; i < 300; ++i) scene.createGameObject("Seeker" + std::to_string(i))->addComponent<Seeker>();
    engine->frame();
    for (auto _ : state) engine->frame();
}
BENCHMARK(BM_FrameWith300Behaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
