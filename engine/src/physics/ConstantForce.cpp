/*
 * Keeps the component on the physics world's constant-force list while enabled, with registered_
 * guarding against double entry or removal.
 */
#include "engine/physics/ConstantForce.h"

#include "PhysicsWorldImpl.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

ConstantForce::~ConstantForce() {
    // Engine or physics module may already be gone at destruction, so both are checked.
    if (registered_ && Engine::exists())
        if (auto* w = Engine::get().findModule<PhysicsWorld>()) w->impl().removeConstantForce(*this);
}

void ConstantForce::onWorldEnable_() {
    if (!Engine::exists() || registered_) return;
    Engine::get().module<PhysicsWorld>().impl().addConstantForce(*this);
    registered_ = true;
}

void ConstantForce::onWorldDisable_() {
    if (!registered_) return;
    // Cleared before the engine check, so the destructor will not repeat the removal.
    registered_ = false;
    if (!Engine::exists()) return;
    if (auto* w = Engine::get().findModule<PhysicsWorld>()) w->impl().removeConstantForce(*this);
}

}  // namespace eng
