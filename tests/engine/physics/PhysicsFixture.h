/*
 * Gives the physics tests an engine with an empty scene, and builders for balls, boxes and planes
 * that carry an EventCounter. A test places shapes, runs time through runSeconds() and reads
 * counters and bodies afterwards. Balls alone get a Rigidbody; boxes and planes are static
 * colliders, moved by nothing but code.
 */
#pragma once
// Small physics scenes: a ball, boxes, planes and triggers on a fixed 1/60 s frame clock.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng::test {

// Ball and table surfaces: combined bounciness (0.9 + 0.85) / 2 = 0.875, so a drop of h
// rebounds to 0.875² h ≈ 0.766 h (0.3 m -> 0.23 m, a regulation ball on a regulation table).
constexpr PhysicMaterial kBallMaterial{0.9f, 0.3f};
constexpr PhysicMaterial kTableMaterial{0.85f, 0.3f};
constexpr float kBallRadius = 0.02f;

// Tallies the events of its own object, so the two sides of a contact are counted separately.
struct EventCounter : Behaviour {
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    // Set by trigger enters alone and not owned, so it is of use just while the other collider
    // lives.
    Collider* lastOther = nullptr;
    // A copy of the latest collision enter, overwritten by the next one.
    Collision lastEnter;
    void onTriggerEnter(Collider& c) override { ++triggerEnter; lastOther = &c; }
    void onTriggerStay(Collider&) override { ++triggerStay; }
    void onTriggerExit(Collider&) override { ++triggerExit; }
    void onCollisionEnter(const Collision& c) override { ++collisionEnter; lastEnter = c; }
    void onCollisionStay(const Collision&) override { ++collisionStay; }
    void onCollisionExit(const Collision&) override { ++collisionExit; }
};

class PhysicsFixture : public ::testing::Test {
public:
    // The test framework builds a new fixture for each test, so counts and objects do not carry
    // over.
    PhysicsFixture() { Log::setEcho(false); engine.resetScene("Physics"); }

    GameObject* ball(const Vec3& pos, const Vec3& velocity = {}, bool gravity = true) {
        GameObject* go = createGameObject("Ball");
        go->transform().setPosition(pos);
        auto* col = go->addComponent<SphereCollider>();
        col->setRadius(kBallRadius);
        col->setMaterial(kBallMaterial);
        auto* rb = go->addComponent<Rigidbody>();
        rb->setMass(0.0027f);
        // At 20 m/s the ball moves 0.4 m in a step, twenty times its radius. Checking positions at
        // the ends of steps alone would miss thin surfaces.
        rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
        rb->setUseGravity(gravity);
        rb->setVelocity(velocity);
        go->addComponent<EventCounter>();
        return go;
    }
    GameObject* box(const std::string& name, const Vec3& pos, const Vec3& size, bool trigger = false) {
        GameObject* go = createGameObject(name);
        go->transform().setPosition(pos);
        auto* col = go->addComponent<BoxCollider>();
        col->setSize(size);
        col->setIsTrigger(trigger);
        col->setMaterial(kTableMaterial);
        go->addComponent<EventCounter>();
        return go;
    }
    // A flat sheet with no thickness, for contacts where no volume can catch the ball.
    GameObject* plane(const Vec3& pos, const Vec2& size) {
        GameObject* go = createGameObject("Plane");
        go->transform().setPosition(pos);
        auto* col = go->addComponent<MeshCollider>();
        col->setSize(size);
        col->setMaterial(kTableMaterial);
        go->addComponent<EventCounter>();
        return go;
    }
    static EventCounter& counter(GameObject* go) { return *go->getComponent<EventCounter>(); }
    // Needs an object that has a Rigidbody, such as one from ball(); for a box or plane the lookup
    // finds nothing to dereference.
    static Rigidbody& body(GameObject* go) { return *go->getComponent<Rigidbody>(); }
    // Frames of 1/60 s: three frames hold five fixed steps of 0.02 s.
    void runSeconds(double s) { engine.runSeconds(s); }

    Engine engine;
};

}  // namespace eng::test
