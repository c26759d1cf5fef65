/*
 * Keeps a duplicate-free list of raw trail pointers and samples them with one shared clock reading
 * per pass. A trail must be removed before it is destroyed.
 */
#include "TrailModule.h"

#include <algorithm>

#include "engine/services/TrailRenderer.h"

namespace eng {

void TrailModule::add(TrailRenderer* t) {
    if (std::find(trails_.begin(), trails_.end(), t) == trails_.end()) trails_.push_back(t);
}

void TrailModule::remove(TrailRenderer* t) {
    auto it = std::find(trails_.begin(), trails_.end(), t);
    if (it != trails_.end()) trails_.erase(it);
}

void TrailModule::visibility() {
    double now = Engine::get().time().time;
    for (TrailRenderer* t : trails_) t->sample(now);
}

}  // namespace eng
