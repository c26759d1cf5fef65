#pragma once
/// Steps the player's hit triggers share: recognising the live ball, stopping it, switching
/// the opponent's return plane on, and the shot itself (aim, stop, launch).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace batme {

/// The entering collider belongs to the live match ball (tag "PingPongBall", exactly).
bool isLiveBall(const eng::Collider& other);
/// Zeroes the ball's velocity and angular velocity.
void stopBall(eng::GameObject& ball);
/// The plane branch: "onPlaneAICol" and "maneuverPlaneAIRA" to the plane, its lob trigger
/// off and its rally trigger on.
void planeRallyBranch(eng::GameObject* planeAI);
/// The lob variant: "onPlaneAICol" and "maneuverPlaneAISM", rally trigger off, lob trigger on.
void planeLobBranch(eng::GameObject* planeAI);
/// "onPlaneAICol" to the object named "PlaneAI" and "LateUpdate" to the one named "BatAI".
void wakeOpponentByName();
/// "LateUpdate" to the object named "BatAI": the opponent paddle follows at once.
void opponentFollowNow();
/// Switches `own` off for 0.3 s of game time (the plain members' refractory period).
void blockOwnCollider(eng::Behaviour& self, const eng::Ref<eng::BoxCollider>& own);
/// Aim with the family's AcquireTargetAIS, stop the ball, launch with LaunchToAIS.
template <class Family>
bool shoot(eng::GameObject& ball) {
    Family* family = ball.getComponent<Family>();
    if (!family) return false;
    family->AcquireTargetAIS();
    stopBall(ball);
    family->LaunchToAIS();
    return true;
}

}  // namespace batme
