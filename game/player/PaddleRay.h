#pragma once
/// The finger's ray shared by every paddle input: from the main camera through a screen point
/// onto the maneuver plane.
#include <cstdint>

#include "engine/math/Math.h"

namespace paddleray {

/// Metres.
inline constexpr float kLength = 100.0f;

enum class RayResult { Hit, Miss, NoCamera };

/// Casts the ray through `pixels` (from the bottom-left) against the layers of `mask`, at most
/// `kLength` long; on a hit `out` is the hit point.
RayResult cast(eng::Vec2 pixels, uint32_t mask, eng::Vec3& out);

}  // namespace paddleray
