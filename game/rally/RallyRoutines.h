#pragma once
/// Re-enable steps shared by the hit paths. They run on a behaviour of the paddle (which lives
/// as long as the scene), never on the ball: a ball that dies inside the wait must not leave the
/// paddle or the blocks switched off for good.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

namespace rally {

eng::Routine enableAfterRealtime(eng::Ref<eng::Collider> collider, float seconds);
eng::Routine enableAfterGameTime(eng::Ref<eng::Collider> collider, float seconds);
eng::Routine enableAllAfterRealtime(std::vector<eng::Ref<eng::Collider>> colliders, float seconds);

/// Sets `isAllowedToTrigger` of a hit trigger to `allowed` after `seconds` of real time.
template <class Trigger>
eng::Routine setAllowedAfterRealtime(eng::Ref<Trigger> trigger, bool allowed, float seconds) {
    co_await eng::waitRealtime(seconds);
    if (Trigger* t = trigger.get()) t->isAllowedToTrigger = allowed;
}

void setEnabled(const std::vector<eng::Ref<eng::Collider>>& colliders, bool enabled);

}  // namespace rally
