/*
 * Feeds balls from one fixed start point to one of two spots picked at random, all at the
 * elevation set in LaunchAngle.
 */
#include "game/practice/BallLaunchEmpty_BH_E.h"

#include <array>

#include "engine/core/Random.h"
#include "game/core/ShotSolver.h"

namespace {
constexpr std::array kLandings = {
    eng::Vec3{-0.6f, 0.85f, -1.164f},
    eng::Vec3{-0.1f, 0.791f, -1.195f},
};
}  // namespace

eng::Vec3 BallLaunchEmpty_BH_E::startPosition() const { return {-1.131f, 0.9f, 2.174f}; }

eng::Vec3 BallLaunchEmpty_BH_E::chooseLanding() {
    // Relies on the integer range leaving out its upper bound: two spots give index 0 or 1.
    return kLandings[static_cast<size_t>(eng::Random::range(0, static_cast<int>(kLandings.size())))];
}

float BallLaunchEmpty_BH_E::launchTan() { return ShotSolver::tanOfDegrees(LaunchAngle); }
