#pragma once
/// Poses and views the match camera's behaviours share (world frame, metres and degrees).
#include <cstdint>

#include "engine/math/Math.h"

namespace matchcam {

/// Where the main camera starts its match-start descent, high above the player's end.
inline constexpr eng::Vec3 kMainCamStart{0.0f, 4.67f, -3.63f};
/// Height the descent ends at (same x and z as the start).
inline constexpr float kPlayHeight = 2.15f;
/// Front-court and back-court fields of view, degrees. The match manager waits for the zoom-in
/// to read exactly `kFrontCourtFov`.
inline constexpr float kFrontCourtFov = 47.0f;
inline constexpr float kBackCourtFov = 64.0f;

/// The layers the playing view draws: 0, 2, 4, 8, 9, 10, 20 and 21.
inline constexpr uint32_t kPlayCullingMask = (1u << 0) | (1u << 2) | (1u << 4) | (1u << 8) | (1u << 9) |
                                             (1u << 10) | (1u << 20) | (1u << 21);
static_assert(kPlayCullingMask == 3147541u);

/// The routines that take one step and end wait this long (real time) before ending.
inline constexpr float kStepPause = 0.0001f;

}  // namespace matchcam
