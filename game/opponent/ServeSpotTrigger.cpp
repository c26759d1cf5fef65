/*
 * Aims, stops and launches the live ball on contact; unlike the serve cubes it has no arming flag,
 * so it responds to repeated hits as well.
 */
#include "game/opponent/ServeSpotTrigger.h"

#include "engine/core/Log.h"
#include "game/core/PingPong_Behaviour_S1.h"
#include "game/opponent/PlaneReturn.h"

void ServeSpotTrigger::onCollisionEnter(const eng::Collision& c) {
    if (!plane_return::isLiveBall(c)) return;
    auto* serve = c.gameObject->getComponent<PingPong_Behaviour_S1>();
    if (!serve) {
        eng::Log::error("ServeSpotTrigger: the ball has no PingPong_Behaviour_S1, serve leg skipped");
        return;
    }
    serve->AcquireTargetMS();
    plane_return::stopBall(*c.gameObject);
    serve->LaunchToMS();
}
