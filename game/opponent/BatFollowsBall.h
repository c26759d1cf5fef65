#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

/// Opponent paddle follower on "BatAI": the anticipated landing points the shot tables write.
///
/// This file holds the fields the ball's shot families and location publisher write; the
/// following itself is added by the opponent paddle's own code.
class BatFollowsBall : public eng::Behaviour {
public:
    /// Where the player's last return is aimed on the opponent's half (metres, court frame).
    eng::Vec3 AnticipatedPos;
    /// Where the opponent's last shot is aimed on the player's half (metres, court frame).
    eng::Vec3 AnticipatedPosMS;

    /// Published by the ball every frame.
    bool ballOnMSCourt = false;  ///< ball z < 0
    bool ballOnAICourt = false;  ///< ball z > 0
    bool closingInAIS = false;   ///< ball z > 0.9
    bool towardsAI = false;      ///< ball velocity z > 0 (kept when it is 0)
    bool lowBall = false;        ///< ball y < 0.9
};
