#include "game/practice/BallLaunchEmpty_Block.h"

#include "engine/core/Random.h"
#include "game/core/ShotSolver.h"

eng::Vec3 BallLaunchEmpty_Block::startPosition() const { return {-0.41f, 0.9f, 2.174f}; }

eng::Vec3 BallLaunchEmpty_Block::chooseLanding() {
    // Both candidates are drawn before the choice, so the random sequence does not depend on it.
    const float anyX = eng::Random::range(-0.6f, 0.6f);
    const float anyZ = eng::Random::range(-1.164f, -0.764f);
    const float edgeZ = eng::Random::range(-1.164f, -0.764f);
    const eng::Vec3 candidates[2] = {{anyX, 0.85f, anyZ}, {-0.6f, 0.85f, edgeZ}};
    return candidates[eng::Random::range(0, 2)];
}

float BallLaunchEmpty_Block::launchTan() { return ShotSolver::tanOfDegrees(eng::Random::range(18.0f, 20.0f)); }
