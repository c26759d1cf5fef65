#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

/// The rally trigger on this object may fire only while the paddle is behind z = -1.5, so the
/// paddle cannot hit the ball while it is too close to the table. Overrides every other setting
/// of that permission each frame; exactly at -1.5 nothing changes.
class OffColliderAtFront : public eng::Behaviour {
public:
    /// The player's paddle (set-up).
    eng::Transform* BatMeTransform = nullptr;
    void update() override;
    static constexpr float kFrontLine = -1.5f;
};
