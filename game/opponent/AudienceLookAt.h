#pragma once
/// Turns an audience object towards the live ball each physics step, or, with no ball, back
/// towards the table smoothly.
#include "engine/core/Behaviour.h"

class AudienceLookAt : public eng::Behaviour {
public:
    /// Turn rate towards the table: the slerp factor per step is this times the step duration.
    static constexpr float kReturnRate = 4.0f;

    void fixedUpdate() override;
};
