/*
 * Bends the ball's path with a force from velocity cross angular velocity; with no spin, or spin
 * parallel to the velocity, the product is zero.
 */
#include "game/core/Magnus.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void Magnus::awake() { r = getComponent<eng::Rigidbody>(); }

void Magnus::fixedUpdate() {
    if (eng::Rigidbody* body = r.get()) addSpinForce(*body, MagnusConst);
}

void Magnus::addSpinForce(eng::Rigidbody& body, float magnusConst) {
    body.addRelativeForce(eng::Vec3::cross(body.velocity(), body.angularVelocity()) * magnusConst);
}
