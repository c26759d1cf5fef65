#pragma once
/// Shared body of the opponent-serve cubes `ServiceCubeAITrig` and `ServiceCubeMeTrig`: a
/// trigger volume that relaunches the serving ball with `PingPong_Behaviour_S1` along the
/// type-A leg, or else the type-B leg. The traits give each leg's aim and launch.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/PingPong_Behaviour_S1.h"
#include "game/opponent/PlaneReturn.h"
#include "game/player/BatMeHits.h"

template <class Traits>
class ServeCube : public eng::Behaviour {
public:
    /// Type-A serve leg armed (set by the serve launchers, cleared by the player's paddle).
    bool isAllowedToTrigger = false;
    /// Type-B serve leg armed.
    bool isAllowedToTriggerB = false;

    /// The first armed flag decides; a collider that is not the live ball is ignored then,
    /// without trying the other flag.
    void onTriggerEnter(eng::Collider& other) override {
        if (isAllowedToTrigger) {
            if (batme::isLiveBall(other)) leg(other.gameObject(), Traits::kAcquireA, Traits::kLaunchA);
        } else if (isAllowedToTriggerB) {
            if (batme::isLiveBall(other)) leg(other.gameObject(), Traits::kAcquireB, Traits::kLaunchB);
        }
    }

private:
    using Op = void (PingPong_Behaviour_S1::*)();
    static void leg(eng::GameObject& ball, Op acquire, Op launch) {
        auto* serve = ball.getComponent<PingPong_Behaviour_S1>();
        if (!serve) {
            eng::Log::error(Traits::kName, ": the ball has no PingPong_Behaviour_S1, serve leg skipped");
            return;
        }
        (serve->*acquire)();
        plane_return::stopBall(ball);
        (serve->*launch)();
    }
};
