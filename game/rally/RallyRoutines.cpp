/*
 * Waits, then switches colliders back on. Each reference is resolved only after the wait, so a
 * collider that is gone by then is skipped.
 */
#include "game/rally/RallyRoutines.h"

namespace rally {

eng::Routine enableAfterRealtime(eng::Ref<eng::Collider> collider, float seconds) {
    co_await eng::waitRealtime(seconds);
    if (eng::Collider* c = collider.get()) c->setEnabled(true);
}

eng::Routine enableAfterGameTime(eng::Ref<eng::Collider> collider, float seconds) {
    co_await eng::waitSeconds(seconds);
    if (eng::Collider* c = collider.get()) c->setEnabled(true);
}

// The list is taken by value, so the routine keeps its own copy for the whole wait.
eng::Routine enableAllAfterRealtime(std::vector<eng::Ref<eng::Collider>> colliders, float seconds) {
    co_await eng::waitRealtime(seconds);
    setEnabled(colliders, true);
}

void setEnabled(const std::vector<eng::Ref<eng::Collider>>& colliders, bool enabled) {
    for (const auto& ref : colliders)
        if (eng::Collider* c = ref.get()) c->setEnabled(enabled);
}

}  // namespace rally
