// One physics step of a stadium-sized world and one visibility pass of a busy scene.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilitySystem.h"

namespace {
using namespace eng;

// Times one engine module call per pass on a scene that is built once, before the measured loop.
// The physics case advances the world by a fixed step with a ball among static boxes and triggers;
// the visibility case nudges a few props and runs the pass for its cameras. Both need an Engine
// and a reset scene before objects are created. Listeners on the boxes and the ball give trigger
// and collision events somewhere to land, and the ball's count is read at the end.
struct Listener : Behaviour {
    int events = 0;
    void onTriggerEnter(Collider&) override { ++events; }
    void onTriggerExit(Collider&) override { ++events; }
    void onCollisionEnter(const Collision&) override { ++events; }
};

GameObject* staticBox(const char* name, const Vec3& pos, const Vec3& size, int layer, bool trigger) {
    GameObject* go = createGameObject(name);
    go->setLayer(layer);
    go->transform().setPosition(pos);
    auto* c = go->addComponent<BoxCollider>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    c->setMaterial({0.85f, 0.3f});
    go->addComponent<Listener>();
    return go;
}

// Table, net, floor, walls and stands (20 static boxes), paddle zones, return planes and serve
// cubes (12 triggers), a ball bouncing across the table, and two layer pairs ignored.
void BM_PhysicsStepStadium(benchmark::State& state) {
    Log::setEcho(false);
    Engine engine;
    engine.resetScene("Bench");
    // With sizes as full extents, the table top is at 0.855 + 0.025 = 0.88 and the floor's surface
    // at 0.
    staticBox("Table", {0, 0.855f, 0}, {1.525f, 0.05f, 2.74f}, 8, false);
    staticBox("Net", {0, 0.956f, 0}, {1.83f, 0.1525f, 0.01f}, 9, false);
    staticBox("Floor", {0, -0.05f, 0}, {20, 0.1f, 30}, 0, false);
    for (int i = 0; i < 17; ++i) {
        // Seventeen steps of 0.37 rad end at 5.92, short of a full turn, so no two stands
        // coincide.
        float a = static_cast<float>(i) * 0.37f;
        staticBox("Stand", {std::sin(a) * 8.0f, 1.0f, std::cos(a) * 12.0f}, {2, 2, 0.5f}, 0, false);
    }
    for (int i = 0; i < 12; ++i) {
        float x = static_cast<float>(i % 4) * 0.5f - 0.75f;
        float z = i < 6 ? -1.8f : 1.8f;
        // For example, i = 7 gives x = 0.75, z = 1.8 + 0.2 = 2.0 and layer 11.
        staticBox("Zone", {x, 1.2f, z + static_cast<float>(i % 3) * 0.2f}, {0.4f, 0.8f, 0.1f}, 10 + i % 3, true);
    }
    // The ball is on layer 12, so this pair lets it pass through the net.
    Physics::ignoreLayerCollision(9, 12);
    Physics::ignoreLayerCollision(0, 11);

    GameObject* ball = createGameObject("Ball");
    ball->setLayer(12);
    auto* sc = ball->addComponent<SphereCollider>();
    sc->setRadius(0.02f);
    sc->setMaterial({0.9f, 0.3f});
    auto* rb = ball->addComponent<Rigidbody>();
    rb->setMass(0.0027f);
    // At 4.5 along z and 0.02 s a step the ball covers 0.09, over twice its 0.04 diameter, so a
    // discrete test could skip thin contacts.
    rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    ball->addComponent<Listener>();

    PhysicsWorld& world = engine.module<PhysicsWorld>();
    int step = 0;
    auto serve = [&] {
        ball->transform().setPosition({0, 1.2f, -1.3f});
        // Replaces the old velocity, which would otherwise carry over into the new rally.
        rb->setVelocity({0.2f, 1.0f, 4.5f});
    };
    serve();
    for (auto _ : state) {
        world.physicsStep(Time::kFixedStep);
        if (++step % 60 == 0) serve();  // keep the rally going: a new serve every 1.2 s
    }
    benchmark::DoNotOptimize(ball->getComponent<Listener>()->events);
}
BENCHMARK(BM_PhysicsStepStadium)->Unit(benchmark::kMicrosecond);

// 3 cameras and 200 renderers spread around the court, a few of them moving every pass.
void BM_VisibilityPass(benchmark::State& state) {
    Log::setEcho(false);
    Engine engine;
    engine.resetScene("Bench");
    const Vec3 camPos[] = {{0, 1.6f, -3}, {4, 3, 0}, {0, 8, -8}};
    for (int i = 0; i < 3; ++i) {
        GameObject* go = createGameObject("Cam");
        go->transform().setPosition(camPos[i]);
        go->transform().lookAt({0, 0.8f, 0});
        // The third camera leaves out layer 5, which holds 28 of the 200 props, so mask rejection
        // is exercised too.
        go->addComponent<Camera>()->setCullingMask(i == 2 ? ~(1u << 5) : LayerMask::kEverything);
    }
    std::vector<GameObject*> objects;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = createGameObject("Prop");
        go->setLayer(i % 7);
        float a = static_cast<float>(i) * 0.61f;
        float r = 1.0f + static_cast<float>(i % 20);
        go->transform().setPosition({std::sin(a) * r, static_cast<float>(i % 5), std::cos(a) * r});
        go->addComponent<MeshRenderer>()->setMesh("Meshes/Prop");
        objects.push_back(go);
    }
    VisibilitySystem& vis = engine.module<VisibilitySystem>();
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        // The first five props share one point that swings between x = -30 and 30; moving them is
        // part of the measured time.
        for (int i = 0; i < 5; ++i) objects[static_cast<size_t>(i)]->transform().setPosition({std::sin(t) * 30.0f, 1, 0});
        vis.visibility();
    }
    benchmark::DoNotOptimize(vis.rendererCount());
}
BENCHMARK(BM_VisibilityPass)->Unit(benchmark::kMicrosecond);

}  // namespace
