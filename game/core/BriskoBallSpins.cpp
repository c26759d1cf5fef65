/*
 * Picks the sidespin's sign by a draw: at x = 0.3 a draw of 0 gives +2, otherwise -2.
 */
#include "game/core/BriskoBallSpins.h"

#include "engine/core/Random.h"

float BriskoBallSpins::sideSpin(float ballX) {
    const float towardsForehand = ballX > 0.0f ? kSideSpin : -kSideSpin;
    return eng::Random::range(0, 2) == 0 ? towardsForehand : -towardsForehand;
}
