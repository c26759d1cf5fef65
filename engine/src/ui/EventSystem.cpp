/*
 * Answers whether a pointer or screen point is over UI by asking the UiModule to raycast, and
 * registers itself there while enabled. Without a current event system the answers are false.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiModule.h"

namespace eng {

EventSystem* EventSystem::current() {
    if (!Engine::exists()) return nullptr;
    auto* m = Engine::get().findModule<UiModule>();
    return m ? m->eventSystem() : nullptr;
}

bool EventSystem::isPointerOverUI(int pointerId) {
    if (!current()) return false;
    // Looks among the present touches, so an id whose finger is gone gives false.
    for (const Touch& t : Engine::get().input().touches())
        if (t.fingerId == pointerId) return Engine::get().module<UiModule>().raycast(t.position) != nullptr;
    return false;
}

bool EventSystem::isScreenPointOverUI(Vec2 screen) {
    if (!current()) return false;
    return Engine::get().module<UiModule>().raycast(screen) != nullptr;
}

void EventSystem::onWorldEnable_() {
    if (Engine::exists()) Engine::get().module<UiModule>().addEventSystem(this);
}

void EventSystem::onWorldDisable_() {
    if (!Engine::exists()) return;
    if (auto* m = Engine::get().findModule<UiModule>()) m->removeEventSystem(this);
}

}  // namespace eng
