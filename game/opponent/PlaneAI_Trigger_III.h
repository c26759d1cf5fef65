#pragma once
/// The opponent's rally return plane (tagged "PlaneAI"): a live ball that hits it while allowed
/// is aimed at the player's half by `PingPong_Behaviour_T`, with the legend's forehand or
/// backhand placement drawn per return, stopped and launched back.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class PingPong_Behaviour_T;

class PlaneAI_Trigger_III : public eng::Behaviour {
public:
    /// Gate, set by the player's hit triggers. Default true.
    bool isAllowedTrigger = true;
    bool incomingBallLow = false;        ///< the ball arrived below y = 0.8
    bool incomingBallMidheight = false;  ///< the ball arrived at 0.8 <= y < 1.1
    /// The legend's forehand / backhand placement choice; persist between returns.
    bool FH = false;
    bool BH = false;
    /// Legend flags from the scene name on creation (normal and easy legend scenes).
    bool Oken = false;
    bool Grolt = false;
    bool Vorn = false;
    bool Lustro = false;
    bool Brisko = false;

    /// The aim operations of `PingPong_Behaviour_T` a return can run.
    enum class Aim { Default, Forehand, Backhand, Varies };
    /// The aims of one return in the order they run; later ones override earlier ones.
    struct AimPlan {
        std::array<Aim, 6> aims{};
        int count = 0;
    };

    void awake() override;
    /// While allowed, on a collision with the live ball: the whole return (see `returnBall`).
    void onCollisionEnter(const eng::Collision& c) override;

    /// Height flags, opponent's hit sound, placement draws, aims, stop, `LaunchToMS`, height
    /// flags cleared. Logs and lets the ball through when it has no `PingPong_Behaviour_T`.
    void returnBall(eng::GameObject& ball);
    /// The placement draws of one return (each only for its legend flag), for a ball at `bx`.
    void drawPlacement(float bx);
    /// The aims the current flags ask for.
    AimPlan aimPlan() const;

    /// Heights (metres) below which an arriving ball counts as low / mid-height.
    static constexpr float kLowBelowY = 0.8f;
    static constexpr float kMidBelowY = 1.1f;

private:
    static void runAim(PingPong_Behaviour_T& family, Aim aim);
};
