#pragma once
/// Where a free ball will be: gravity, drag and bounces on the table top, nothing else. Good
/// enough to place the paddle; spin and the net are ignored.
#include <vector>

#include "engine/math/Math.h"

namespace bot {

struct PathPoint {
    float t;          ///< seconds from now
    eng::Vec3 p;      ///< ball centre
    eng::Vec3 v;
    int tableBounces; ///< bounces on the table so far
    bool bouncedOnPlayerHalf;
};

struct PredictorSettings {
    float step = 1.0f / 120.0f;
    float horizon = 2.5f;        ///< seconds
    float restitution = 0.875f;  ///< vertical, on the table
    float tangentKeep = 0.95f;   ///< horizontal speed kept by a bounce
    float drag = 0.05f;          ///< 1/s
    float tableTopCentre = 0.90f;///< ball centre height when it touches the table
    float halfWidth = 0.7625f, halfLength = 1.37f;
};

/// Samples of the path from `p`, `v` under `gravity` until the horizon or the floor.
void predictPath(const eng::Vec3& p, const eng::Vec3& v, const eng::Vec3& gravity, const PredictorSettings& s,
                 std::vector<PathPoint>& out);

}  // namespace bot
