/*
 * Records where its object has been as time-stamped points, oldest first. Enabling registers it
 * with the TrailModule, whose visibility pass calls sample; disabling drops the points, so a
 * re-enabled trail starts fresh instead of bridging the gap.
 */
#include "engine/services/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "TrailModule.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

void TrailRenderer::setWidth(float w) {
    if (!std::isfinite(w) || w < 0) {
        Log::warning("TrailRenderer: ignored a width that is negative or not a number");
        return;
    }
    width_ = w;
}

void TrailRenderer::setTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::warning("TrailRenderer: ignored a time that is negative or not a number");
        return;
    }
    time_ = seconds;
}

void TrailRenderer::sample(double now) {
    auto expired = [&](const Point& p) { return now - p.born > time_; };
    // Birth times rise along the list, so expired points form a prefix and the scan stops at the
    // first survivor. With time_ 0.5 and now 10.0, a point born at 9.4 goes and one born at 9.6
    // stays.
    points_.erase(points_.begin(), std::find_if_not(points_.begin(), points_.end(), expired));
    Vec3 pos = transform().position();
    // A ball that sits still (time scale 0) must not pile up points.
    if (!points_.empty() && points_.back().position.x == pos.x && points_.back().position.y == pos.y &&
        points_.back().position.z == pos.z) {
        points_.back().born = now;
        return;
    }
    points_.push_back({pos, now});
}

void TrailRenderer::onWorldEnable_() { Engine::get().module<TrailModule>().add(this); }

void TrailRenderer::onWorldDisable_() {
    points_.clear();
    if (auto* m = Engine::get().findModule<TrailModule>()) m->remove(this);
}

}  // namespace eng
