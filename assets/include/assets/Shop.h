#pragma once

// The paddle shop's furniture.

#include "assets/Mesh.h"

namespace assets {

/// Shelf board heights (m, top faces) and the shelf's size: x from -kShelfHalfWidth to
/// +kShelfHalfWidth, y from 0 to kShelfHeight, the back at z = -kShelfDepth, open towards +z.
inline constexpr float kShelfLowerBoard = 0.8f, kShelfUpperBoard = 1.4f;
inline constexpr float kShelfHalfWidth = 2.7f, kShelfHeight = 2.1f, kShelfDepth = 0.4f;

/// A wooden wall shelf with a back panel, two uprights at each end and three boards.
Mesh makeShopShelf();

}  // namespace assets
