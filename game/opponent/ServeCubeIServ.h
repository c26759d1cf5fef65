#pragma once
/// Shared body of the player-serve cubes `ServiceCubeMeTrigIServ` and
/// `ServiceCubeAITrigIServ`: the first armed placement (A, B, C) picks the aim of
/// `PingPong_Behaviour_S1`, then the ball is stopped and launched. The traits give the aims
/// and the launch.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/PingPong_Behaviour_S1.h"
#include "game/opponent/PlaneReturn.h"
#include "game/player/BatMeHits.h"

template <class Traits>
class ServeCubeIServ : public eng::Behaviour {
public:
    /// Player's serve placements A, B and C (set by the player's serve launchers, cleared by
    /// the opponent's plane).
    bool isAllowedToTriggerIServA = false;
    bool isAllowedToTriggerIServB = false;
    bool isAllowedToTriggerIServC = false;

    /// The first armed flag decides; a collider that is not the live ball is ignored then,
    /// without trying the next flag.
    void onTriggerEnter(eng::Collider& other) override {
        using Op = void (PingPong_Behaviour_S1::*)();
        Op aim = isAllowedToTriggerIServA   ? Traits::kAcquireA
                 : isAllowedToTriggerIServB ? Traits::kAcquireB
                 : isAllowedToTriggerIServC ? Traits::kAcquireC
                                            : nullptr;
        if (!aim || !batme::isLiveBall(other)) return;
        eng::GameObject& ball = other.gameObject();
        auto* serve = ball.getComponent<PingPong_Behaviour_S1>();
        if (!serve) {
            eng::Log::error(Traits::kName, ": the ball has no PingPong_Behaviour_S1, serve leg skipped");
            return;
        }
        (serve->*aim)();
        plane_return::stopBall(ball);
        (serve->*Traits::kLaunch)();
    }
};
