#pragma once
#include "engine/core/Behaviour.h"

/// Stroke detector on the object tagged "PlayerBehaviourDetector".
///
/// This file holds the fields the shot families read; the stroke checks are added by the
/// detector's own code.
class PlayerBehaviourDetector : public eng::Behaviour {
public:
    /// The player's last return was a topspin stroke.
    bool TopSpin = false;
};
