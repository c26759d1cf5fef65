#pragma once
/// The trail-effects package's trail: a glowing streak behind a moving object, switched on
/// and off by game code. Headless it only keeps its state; the desktop renderer draws it.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class TrailEffect : public Component {
public:
    /// Colour at the head (alpha fades to 0 at the tail). Default white.
    Color colour() const { return colour_; }
    void setColour(const Color& c) { colour_ = c; }
    /// Width at the head in metres. Default 0.04.
    float width() const { return width_; }
    void setWidth(float w);
    /// Seconds a point of the trail lives. Default 0.3.
    float time() const { return time_; }
    void setTime(float seconds);

private:
    Color colour_ = Color::white();
    float width_ = 0.04f;
    float time_ = 0.3f;
};

}  // namespace eng
