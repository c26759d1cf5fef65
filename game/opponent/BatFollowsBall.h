#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

/// Opponent paddle follower on "BatAI": the anticipated landing points the shot tables write.
///
/// This file holds the fields the shot families write; the following itself is added by the
/// opponent paddle's own code.
class BatFollowsBall : public eng::Behaviour {
public:
    /// Where the player's last return is aimed on the opponent's half (metres, court frame).
    eng::Vec3 AnticipatedPos;
    /// Where the opponent's last shot is aimed on the player's half (metres, court frame).
    eng::Vec3 AnticipatedPosMS;
};
