/*
 * Supplies the return planes with their ball test, hit sound and stop; a missing bat or body is
 * passed over without a log.
 */
#include "game/opponent/PlaneReturn.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Names.h"

namespace plane_return {

bool isLiveBall(const eng::Collision& c) {
    // The null test comes first, so callers may dereference c.gameObject once this returns true.
    return c.gameObject && c.gameObject->compareTag(tags::kPingPongBall);
}

void playOpponentHitSound() {
    if (eng::GameObject* bat = eng::GameObject::find(tags::kBatAI)) bat->sendMessage(messages::kBatAISound);
}

void stopBall(eng::GameObject& ball) {
    if (auto* body = ball.getComponent<eng::Rigidbody>()) {
        body->setVelocity(eng::Vec3::zero());
        body->setAngularVelocity(eng::Vec3::zero());
    }
}

}  // namespace plane_return
