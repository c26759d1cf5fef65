#pragma once
/// The simple opponent follower for scenes without rally state: ball x and y clamped, fixed
/// baseline depth, forehand or backhand pose by the side of the ball. No legend rules.
#include "engine/core/Behaviour.h"

class BatFollowsBallII : public eng::Behaviour {
public:
    /// Height clamp, metres. Defaults 1.2 and 1.2.
    float minY = 1.2f;
    float maxY = 1.2f;
    /// Across-table clamp, metres. Defaults -1.4 and 1.4.
    float minX = -1.4f;
    float maxX = 1.4f;

    void lateUpdate() override;
};
