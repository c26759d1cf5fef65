#pragma once
/// Shared body of the two older paddle inputs (`InputControls4Stadium`, `InputControls`): they
/// follow touch 0 only, with no accept rules, no sampling phase, no `swipeOthers` and no speed
/// flags, and their direction flags are never cleared by themselves. They differ only in the
/// x that splits forehand from backhand and in the two fixed orientations (their traits).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

template <class Traits>
class LegacyPaddleInput : public eng::Behaviour {
public:
    /// Layers the finger's ray may hit (the maneuver plane's); set-up.
    uint32_t layer = 0;
    /// Pixels from the bottom-left.
    eng::Vec2 touchStartPos;
    eng::Vec2 touchMovedPos;
    /// `touchMovedPos` - `touchStartPos` since the finger went down, pixels.
    eng::Vec2 swipeDelta;

    bool swipeFortyFiveUpRight = false;
    bool swipeThirtyUpRight = false;
    bool swipeUp = false;
    bool swipeThirtyUpLeft = false;
    bool swipeFortyFiveUpLeft = false;
    bool swipeDown = false;

    /// Share of the way turned towards the side's orientation each frame.
    static constexpr float kTurnFactor = 0.9f;

    void update() override;
    /// Sets the flag of the first matching row for `swipeDelta` (45° rows from 0° on both
    /// sides); with no match nothing is set.
    void calculateTouchDirection();
};

/// Traits of `InputControls4Stadium`.
struct InputControls4StadiumTraits {
    static constexpr float kForehandFromX = 0.0f;
    static constexpr eng::Vec3 kForehandEuler{-4.0f, 265.0f, 90.0f};
    static constexpr eng::Vec3 kBackhandEuler{3.2f, 84.0f, -90.0f};
};

/// Traits of `InputControls`.
struct InputControlsTraits {
    static constexpr float kForehandFromX = -0.75f;
    static constexpr eng::Vec3 kForehandEuler{-4.0f, 265.0f, 65.0f};
    static constexpr eng::Vec3 kBackhandEuler{3.2f, 84.0f, -65.0f};
};
