#pragma once
/// The fixed poses of the shop's cameras: position and Euler angles (degrees).
#include "engine/math/Math.h"

namespace shopcam {
inline constexpr eng::Vec3 kShopViewPosition{1.714032f, 1.525698f, -6.285085f};
inline constexpr eng::Vec3 kShopViewEuler{5.947001f, -173.778f, 0.0f};
inline constexpr eng::Vec3 kSecondViewPosition{-0.4963953f, 1.587914f, -6.308388f};
inline constexpr eng::Vec3 kSecondViewEuler{6.807f, -179.904f, 0.0f};
inline constexpr eng::Vec3 kTryOutPosition{0.0f, 2.15f, -3.63f};
inline constexpr eng::Vec3 kTryOutEuler{23.8f, 0.168f, 0.0f};

inline eng::Quat rotation(const eng::Vec3& euler) { return eng::Quat::euler(euler.x, euler.y, euler.z); }
}  // namespace shopcam
