#pragma once
#include "game/core/LegendBallSpin.h"

/// De Lustro's sidespin (normal scene only): a bounce on the player's half always breaks the
/// ball the same way for each side.
class LustroBallSpins : public LegendBallSpin<LustroBallSpins> {
public:
    /// Spin force constant while spinning; 0.1 by default, the ball template sizes it.
    float MagnusConst = 0.1f;
    /// The running scene is "Stadium_V E7 De Lustro".
    bool Lustro = false;

    static constexpr const char* kSceneName = scenes::kLegendLustro;
    bool& legendFlag() { return Lustro; }
    static float sideSpin(float ballX);
};
