#pragma once
#include "engine/core/Behaviour.h"

/// On the ball: a ball that has stopped travelling over the table (dropped dead by the net, or
/// left still by a shot that could not be made) ends its rally as if it had fallen to the
/// floor there, after `kStillSeconds`: otherwise nothing ends it and the match stalls.
class DeadBallRule : public eng::Behaviour {
public:
    /// Horizontal speed below which the ball counts as not travelling, metres per second.
    static constexpr float kStillSpeed = 0.1f;
    /// Game seconds a still ball is left before the rally ends.
    static constexpr float kStillSeconds = 2.0f;

    void fixedUpdate() override;

private:
    float stillFor_ = 0;
};
