/*
 * Turns the object a little each frame by frame time, while a separate real-time clock decides
 * when the two-way mode reverses.
 */
#include "game/camera/CameraRotator.h"

#include "engine/core/Engine.h"

void CameraRotator::update() {
    const float step = speed * eng::Time::deltaTime();
    if (_oneDirectional) {
        transform().rotate({0, -step, 0});
        return;
    }
    if (!_clockwise && !_anticlockwise) return;
    const double now = eng::Time::realtimeSinceStartup();
    // A negative start means no swing has begun; a direction that differs from the last one seen,
    // as after the flip below, restarts the 5 s.
    if (swingStart_ < 0 || swingClockwise_ != _clockwise) {
        swingStart_ = now;
        swingClockwise_ = _clockwise;
    }
    transform().rotate({0, _clockwise ? step : -step, 0});
    if (now - swingStart_ + 1e-6 >= kSwingSeconds) {
        _clockwise = !_clockwise;
        _anticlockwise = !_clockwise;
    }
}
