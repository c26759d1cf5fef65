/*
 * Steps a ball forward at a fixed interval, storing each state before moving it, so the first
 * sample is the input itself.
 */
#include "bot/BallPredictor.h"

#include <cmath>

namespace bot {

void predictPath(const eng::Vec3& p0, const eng::Vec3& v0, const eng::Vec3& gravity, const PredictorSettings& s,
                 std::vector<PathPoint>& out) {
    out.clear();
    eng::Vec3 p = p0, v = v0;
    int bounces = 0;
    bool playerHalf = false;
    for (float t = 0; t <= s.horizon; t += s.step) {
        out.push_back({t, p, v, bounces, playerHalf});
        v += gravity * s.step;
        v *= 1.0f / (1.0f + s.drag * s.step);
        eng::Vec3 next = p + v * s.step;
        bool overTable = std::fabs(next.x) <= s.halfWidth && std::fabs(next.z) <= s.halfLength;
        // The check on the previous height keeps a ball already well below the table top from
        // bouncing up through it.
        if (overTable && v.y < 0 && next.y <= s.tableTopCentre && p.y > s.tableTopCentre - 0.05f) {
            // Mirrors the overshoot: with the top at 0.90, a height of 0.88 becomes 0.92.
            next.y = s.tableTopCentre + (s.tableTopCentre - next.y);
            v.y = -v.y * s.restitution;
            v.x *= s.tangentKeep;
            v.z *= s.tangentKeep;
            ++bounces;
            if (next.z < 0) playerHalf = true;
        }
        if (next.y < 0.02f) break;  // the floor ends the rally
        p = next;
    }
}

}  // namespace bot
