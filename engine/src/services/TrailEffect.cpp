/*
 * Holds a trail's width and time behind setters that keep the last good value: a NaN, infinite or
 * negative argument is logged and dropped, while zero is accepted.
 */
#include "engine/services/TrailEffect.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

void TrailEffect::setWidth(float w) {
    if (!std::isfinite(w) || w < 0) {
        Log::warning("TrailEffect: ignored a width that is negative or not a number");
        return;
    }
    width_ = w;
}

void TrailEffect::setTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::warning("TrailEffect: ignored a time that is negative or not a number");
        return;
    }
    time_ = seconds;
}

}  // namespace eng
