#pragma once
/// Shared loop of the drill launchers: while active, one ball every `period` seconds of game
/// time, thrown at the player's half.
///
/// Each activation puts the launcher at its start position (not resetting `nextActionTime`).
/// On a physics step past `nextActionTime`: `nextActionTime` = now + `period`, choose the
/// landing point, hand it to the match camera as the anticipated landing point, move
/// `LandingSpot` there and launch. A skipped launch (unreachable spot) still waits a period.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

class DrillLauncher : public eng::Behaviour {
public:
    /// The landing point holder: the object tagged "TargetMS", found on start.
    eng::Ref<eng::GameObject> LandingSpot;
    /// Game time (s) of the next launch; 0 at creation (a first ball on the first step).
    float nextActionTime = 0.0f;
    /// Seconds between launches; 1 by default.
    float period = 1.0f;

    void start() override;
    void onEnable() override;
    void fixedUpdate() override;

protected:
    virtual eng::Vec3 startPosition() const = 0;
    /// Draws (or picks) this launch's landing point.
    virtual eng::Vec3 chooseLanding() = 0;
    /// Throws at `landing`; the launcher stands at its pose.
    virtual void launch(const eng::Vec3& landing) = 0;
    /// The match camera is told where the ball will land (all but the open-play relauncher).
    virtual bool tellsCamera() const { return true; }
    /// Class name for log lines.
    virtual std::string_view launcherName() const = 0;
};
