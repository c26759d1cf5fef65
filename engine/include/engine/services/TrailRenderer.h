#pragma once
/// The plain trail: a ribbon through the object's recent positions (the ball's own trail).
/// Keeps the points headless so the desktop renderer only draws them.
///
/// Deliberately not a `Renderer`: a renderer sends its own visibility notices to the
/// behaviours of its object, and the ball ends its rally when it leaves the view, so a trail
/// lagging behind it must not report a second, later leaving.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class TrailRenderer : public Component {
public:
    struct Point {
        Vec3 position;
        /// Seconds of game time when it was laid.
        double born = 0;
    };
    Color colour() const { return colour_; }
    void setColour(const Color& c) { colour_ = c; }
    /// Width at the head in metres. Default 0.03.
    float width() const { return width_; }
    void setWidth(float w);
    /// Seconds a point lives. Default 0.2.
    float time() const { return time_; }
    void setTime(float seconds);
    /// Drops every point (after a teleport).
    void clear() { points_.clear(); }

    /// Adds the object's position and drops points older than `time()` (seconds of game
    /// time). Called once a frame, after the late updates, for every trail in the world.
    void sample(double now);
    /// Oldest first.
    const std::vector<Point>& points() const { return points_; }

private:
    void onWorldEnable_() override;
    void onWorldDisable_() override;
    Color colour_ = Color::white();
    float width_ = 0.03f;
    float time_ = 0.2f;
    std::vector<Point> points_;
};

}  // namespace eng
