#pragma once
/// Layer numbers and the band around the net shared by the hit-volume rules.
#include <array>

#include "game/core/Names.h"

namespace netband {
/// The live ball's layer, whose collisions with the hit layers the rally rules switch.
inline constexpr int kBallLayer = layers::kBall;
/// The player's paddle: the partner layer of the net-band rule.
inline constexpr int kPaddleLayer = 21;
/// All layers that layer 10 stops colliding with while no finger touches the screen.
inline constexpr std::array<int, 6> kHitLayers = {21, 14, 15, 17, 18, 19};
/// Half-width of the net band along z, metres (exclusive at the edges).
inline constexpr float kHalfWidth = 0.75f;

/// -1 outside below, 0 on an edge, +1 inside: the band changes nothing exactly on its edge.
inline int bandState(float z) {
    if (z > -kHalfWidth && z < kHalfWidth) return 1;
    if (z < -kHalfWidth || z > kHalfWidth) return -1;
    return 0;
}
}  // namespace netband
