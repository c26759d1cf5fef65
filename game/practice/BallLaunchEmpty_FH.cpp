/*
 * Throws flat to one of two spots, with the launcher's own position as the reference for the arc.
 */
#include "game/practice/BallLaunchEmpty_FH.h"

#include "engine/core/Random.h"
#include "game/practice/LaunchArc.h"

eng::Vec3 BallLaunchEmpty_FH::startPosition() const { return {1.131f, 1.09f, 2.174f}; }

eng::Vec3 BallLaunchEmpty_FH::chooseLanding() {
    const eng::Vec3 landings[2] = {{0.6f, 0.85f, -1.164f}, {0.1f, 0.791f, -1.195f}};
    // The bound is written by hand and has to match the array size; 2 gives index 0 or 1.
    return landings[eng::Random::range(0, 2)];
}

void BallLaunchEmpty_FH::launch(const eng::Vec3& landing) {
    LaunchArc::throwFlat(gameObject(), transform().position(), landing, PingPongPrefab, launcherName());
}
