/*
 * Picks one of two spots that differ only in x, -0.6 or 0.4, and throws from a fixed start at a
 * fixed tangent.
 */
#include "game/practice/BallLaunchEmpty_FH_BH.h"

#include <array>

#include "engine/core/Random.h"
#include "game/core/ShotSolver.h"

namespace {
constexpr std::array kLandings = {
    eng::Vec3{-0.6f, 0.791f, -1.0f},
    eng::Vec3{0.4f, 0.791f, -1.0f},
};
}  // namespace

eng::Vec3 BallLaunchEmpty_FH_BH::startPosition() const { return {-1.131f, 0.9f, 2.174f}; }

eng::Vec3 BallLaunchEmpty_FH_BH::chooseLanding() {
    // The bound follows the array, so a spot added there is drawn without a change here.
    return kLandings[static_cast<size_t>(eng::Random::range(0, static_cast<int>(kLandings.size())))];
}

float BallLaunchEmpty_FH_BH::launchTan() { return ShotSolver::kTan25; }
