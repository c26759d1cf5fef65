/*
 * Draws a new landing point and launch angle for each ball from a fixed start position; only x and
 * z of the landing vary, at height 0.85.
 */
#include "game/practice/BallLaunchEmpty_Random.h"

#include "engine/core/Random.h"
#include "game/core/ShotSolver.h"

eng::Vec3 BallLaunchEmpty_Random::startPosition() const { return {-1.131f, 0.9f, 2.174f}; }

eng::Vec3 BallLaunchEmpty_Random::chooseLanding() {
    const float x = eng::Random::range(-0.6f, 0.6f);
    const float z = eng::Random::range(-1.164f, -1.0f);
    return {x, 0.85f, z};
}

float BallLaunchEmpty_Random::launchTan() { return ShotSolver::tanOfDegrees(eng::Random::range(20.0f, 25.0f)); }
