#pragma once
#include "game/core/LegendBallSpin.h"

/// Da Brisko's sidespin (normal scene only): on each bounce on the player's half a fair draw
/// decides whether the ball breaks towards or away from the side it bounced on.
class BriskoBallSpins : public LegendBallSpin<BriskoBallSpins> {
public:
    /// Spin force constant while spinning; 0.9 by default, the ball template sizes it.
    float MagnusConst = 0.9f;
    /// The running scene is "Stadium_V E7 Da Brisko".
    bool Brisko = false;

    static constexpr const char* kSceneName = scenes::kLegendBrisko;
    bool& legendFlag() { return Brisko; }
    static float sideSpin(float ballX);
};
