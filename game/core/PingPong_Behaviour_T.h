#pragma once
/// The opponent's rally return to the player's half: picks an aim point for "TargetMS" from one
/// of four tables and launches through it at an angle chosen from the return plane's flags.
/// Called by the opponent's return planes (aim first, then launch).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ShotFamily.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/opponent/PlaneAI_Trigger_III.h"

class PingPong_Behaviour_T : public ShotFamily {
public:
    PingPong_Behaviour_T();

    /// Aim point on the player's half (tagged "TargetMS"), found again by every aim operation.
    eng::Ref<eng::GameObject> targetMS;
    /// Launch elevation in degrees; `LaunchToMS` overwrites it. Set-up value, default 14.
    float LaunchAngle = 14.0f;

    /// Read by `LaunchToMS` from the opponent's return plane.
    eng::Ref<eng::GameObject> PlaneAI;
    eng::Ref<PlaneAI_Trigger_III> planeAI_Trigger_III;
    bool incomingBallLowS2 = false;
    bool incomingBallMidheightS2 = false;
    /// The opponent paddle that receives the anticipated landing point.
    eng::Ref<eng::GameObject> BatAI;
    eng::Ref<BatFollowsBall> _BatFollowsBall;

    /// Seven points around the player's half; also tells the camera and the opponent paddle.
    void AcquireTargetMS();
    /// The seven points of AcquireTargetMS plus seven shorter ones; camera and paddle told.
    void AcquireTargetMS_Varies();
    /// Four forehand-side points; only the camera is told.
    void AcquireTargetMS_FH();
    /// Four backhand-side points; only the camera is told.
    void AcquireTargetMS_BH();
    /// Sets `LaunchAngle` by the return plane's flags and the player's topspin, then the angled
    /// launch through "TargetMS".
    void LaunchToMS();

    /// The `LaunchAngle` rule for given flags; draws one of six only for Lustro or Brisko
    /// without FH and BH.
    static float returnAngleFor(const PlaneAI_Trigger_III& plane, bool topSpin);

private:
    bool playerTopSpin(std::string_view op) const;
    void aimFromTable(std::span<const eng::Vec3> points, bool tellPaddle, std::string_view op);
};
