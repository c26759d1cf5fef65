#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

/// A practice target: each hit of the returned practice ball ("PingPongBall_P") raises the lesson
/// score and cheers from the target's side; with `AutoGuide` a guide image reminds the player
/// when no hit came for a while.
class Scored : public eng::Behaviour {
public:
    /// The lesson's score counter: the behaviour offering "p1move" on the object named
    /// "CanvasEffects", found on creation when not set up.
    eng::Ref<eng::Behaviour> _ScriptTestX;
    /// Game time of the last hit in seconds; 0 until the first.
    float lastHitTime = 0.0f;
    /// The guide image behaviour offering "turnThisImageOnTemp" (set-up).
    eng::Ref<eng::Behaviour> _turnGuideOnScript;
    bool AutoGuide = false;
    /// The guide after a pause in hits may show again (cleared for 13 s after showing).
    bool Once = true;
    /// The guide before the first hit may show again (cleared for 15 s after showing).
    bool OnceB = true;

    Scored();
    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;
    void fixedUpdate() override;

    void ResetOnceBool();
    void InvokeTurnGuideOn();
    void ResetOnceBBool();

    /// Seconds without a hit before the guide shows again.
    static constexpr float kQuietSeconds = 5.0f;

private:
    void showGuide();
};
