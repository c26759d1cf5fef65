#pragma once
#include "engine/core/Behaviour.h"

/// Practice lesson manager on "Practice_Manager".
///
/// This file holds the flag the ball's net-band choice reads; the lesson flow is added by the
/// lesson's own code.
class practice_manager : public eng::Behaviour {
public:
    /// A lesson drill is running.
    bool Practising = false;
};
