#pragma once
/// Steps the opponent's return planes share: recognising the live ball in a collision, the
/// opponent's hit sound, and the return itself (aim, stop, launch) on one shot family.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"

namespace plane_return {

/// The other side of the collision is the live match ball (tag "PingPongBall", exactly); a
/// ball retagged "PingPong_Bypass" is let through.
bool isLiveBall(const eng::Collision& c);
/// "batAI_Sound" to the object named "BatAI".
void playOpponentHitSound();
/// Zeroes the ball's velocity and angular velocity.
void stopBall(eng::GameObject& ball);

/// The plain return: sound, `acquire`, stop, `launch` on the ball's `Family`. Logs and does
/// nothing more when the ball carries no such family.
template <class Family>
bool returnWith(eng::GameObject& ball, void (Family::*acquire)(), void (Family::*launch)(), const char* who);

}  // namespace plane_return

template <class Family>
bool plane_return::returnWith(eng::GameObject& ball, void (Family::*acquire)(), void (Family::*launch)(), const char* who) {
    playOpponentHitSound();
    Family* family = ball.getComponent<Family>();
    if (!family) {
        eng::Log::error(who, ": the ball has no shot family for this return, ball let through");
        return false;
    }
    (family->*acquire)();
    stopBall(ball);
    (family->*launch)();
    return true;
}
