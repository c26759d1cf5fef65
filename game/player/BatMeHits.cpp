/*
 * Carries out the steps shared by the player's hit triggers. The two plane branches message the
 * plane first and then set both of its return gates to opposite values, which decides how the
 * opponent answers the shot. Absent planes, bats, bodies and components are skipped without a log.
 */
#include "game/player/BatMeHits.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/Names.h"
#include "game/opponent/PlaneAI_Trigger_III.h"
#include "game/opponent/PlaneAI_Trigger_IV.h"
#include "game/rally/RallyRoutines.h"

namespace batme {

bool isLiveBall(const eng::Collider& other) { return other.compareTag(tags::kPingPongBall); }

void stopBall(eng::GameObject& ball) {
    if (auto* body = ball.getComponent<eng::Rigidbody>()) {
        body->setVelocity(eng::Vec3::zero());
        body->setAngularVelocity(eng::Vec3::zero());
    }
}

namespace {
constexpr float kOwnColliderOffSeconds = 0.3f;  // game time

// Both gates are written together so that arming one return disarms the other; with both armed, a
// single hit could be returned twice.
void setPlaneTriggers(eng::GameObject& plane, bool rally, bool lob) {
    if (auto* t = plane.getComponent<PlaneAI_Trigger_III>()) t->isAllowedTrigger = rally;
    if (auto* t = plane.getComponent<PlaneAI_Trigger_IV>()) t->isAllowedTrigger = lob;
}
}  // namespace

void planeRallyBranch(eng::GameObject* planeAI) {
    if (!planeAI) return;
    planeAI->sendMessage("onPlaneAICol");
    planeAI->sendMessage("maneuverPlaneAIRA");
    setPlaneTriggers(*planeAI, true, false);
}

void planeLobBranch(eng::GameObject* planeAI) {
    if (!planeAI) return;
    planeAI->sendMessage("onPlaneAICol");
    planeAI->sendMessage("maneuverPlaneAISM");
    setPlaneTriggers(*planeAI, false, true);
}

void opponentFollowNow() {
    if (eng::GameObject* bat = eng::GameObject::find(tags::kBatAI)) bat->sendMessage("LateUpdate");
}

// Unlike the plane branches, this leaves the return gates as they are and finds the plane by name.
void wakeOpponentByName() {
    if (eng::GameObject* plane = eng::GameObject::find(tags::kPlaneAI)) plane->sendMessage("onPlaneAICol");
    opponentFollowNow();
}

void blockOwnCollider(eng::Behaviour& self, const eng::Ref<eng::BoxCollider>& own) {
    eng::BoxCollider* c = own.get();
    if (!c) return;
    // The collider goes off at once and the routine only brings it back, so the same swing cannot
    // hit again in between.
    c->setEnabled(false);
    self.startRoutine(rally::enableAfterGameTime(own, kOwnColliderOffSeconds));
}

}  // namespace batme
