#pragma once
#include "engine/core/Behaviour.h"

/// The practice marker on "Practice_Manager": the ball's net-band choice reads its flag.
class practice_manager : public eng::Behaviour {
public:
    /// A lesson drill is running.
    bool Practising = true;
};
