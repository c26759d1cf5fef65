#pragma once
/// The engine module that owns the physics world (obtained with
/// `Engine::get().module<PhysicsWorld>()`; game code uses the `Physics` facade instead).
#include <memory>

#include "engine/core/Engine.h"

namespace eng {

class Collider;
class Rigidbody;
class ConstantForce;

namespace detail {
struct PhysicsWorldImpl;
}

class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// One fixed step: sync in, simulate, write back, dispatch buffered events.
    void physicsStep(float dt) override;
    void sceneWillUnload() override;

    /// Number of collision objects in the world (tests, diagnostics).
    int objectCount() const;

    detail::PhysicsWorldImpl& impl() { return *impl_; }

private:
    std::unique_ptr<detail::PhysicsWorldImpl> impl_;
};

}  // namespace eng
