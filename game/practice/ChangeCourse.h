#pragma once
#include "engine/core/Behaviour.h"

/// On the warm-up rally's ball: caps its spin at 3 rad/s, and on each table bounce of a rally
/// under way (hit counter above 0) bends the next leg by the side it landed on: curl on the
/// player's backhand half off, a side torque with spin force on the opponent's backhand half,
/// spin and torque stopped on the opponent's forehand half.
class ChangeCourse : public eng::Behaviour {
public:
    static constexpr float kMaxSpin = 3.0f;
    static constexpr float kSideTorque = 0.2f;
    static constexpr float kSideBand = 0.1f;

    void fixedUpdate() override;
    void onCollisionEnter(const eng::Collision& collision) override;
};
