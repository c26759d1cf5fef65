#pragma once
/// The player's ordinary return to the opponent's half: aims "TargetAIS" by the swipe's
/// direction and speed, the paddle's location band and the lesson group of the running scene,
/// then launches through it at an angle chosen from the swipe speed. Called by the paddle's hit
/// triggers and the hit-assist paths (aim first, then launch).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ShotFamily.h"
#include "game/core/SwipeFlagCopies.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/player/BatMeLocation.h"

class PingPong_Behaviour_TSM : public ShotFamily, public SwipeFlagCopies {
public:
    PingPong_Behaviour_TSM();

    /// Aim point on the opponent's half (tagged "TargetAIS"), found again by every aim.
    eng::Ref<eng::GameObject> targetAIS;
    /// Launch elevation in degrees; `LaunchToAIS` overwrites it after a fast or slow swipe.
    /// Set-up value, default 11.5.
    float LaunchAngle = 11.5f;

    /// Paddle location bands copied by the last aim (`batMeAtMedS2` steers the launch angle).
    bool batMeAtFrontS2 = false;
    bool batMeAtMedS2 = false;
    bool batMeAtRightS2 = false;
    bool batMeAtMidS2 = false;
    bool batMeAtLeftS2 = false;
    eng::Ref<BatMeLocation> BatMeLocationScriptToAccess;
    /// The opponent paddle that receives the anticipated landing point.
    eng::Ref<eng::GameObject> BatAI;
    eng::Ref<BatFollowsBall> _BatFollowsBall;

    /// Places "TargetAIS" (y = 0.9) by the blocks fast swipe, other-direction base aim,
    /// paddle-location override and slow swipe, in that order; a later block overrides an
    /// earlier one. Clears each direction flag it used. Without any firing block the aim stays.
    void AcquireTargetAIS();
    /// Sets `LaunchAngle` from the swipe speed, launches through "TargetAIS", then clears the
    /// swipe's speed flags and `swipeOthers`.
    void LaunchToAIS();

private:
    void fastAndSlowAims(InputControls4StadiumV& input, bool fast, eng::GameObject& aim);
    void othersBaseAim(eng::GameObject& aim);
    void locationOverride(eng::GameObject& aim);
    void swipeUpAim(eng::GameObject& aim);
    /// Moves the aim by the side of "Plane_Target"; false when it was not moved.
    bool targetPlaneRule(eng::GameObject& aim);
    void anticipate(eng::GameObject& aim);
};
