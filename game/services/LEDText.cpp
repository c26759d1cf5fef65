/*
 * Moves both text copies towards EndPoint on each fixed step and returns an arriving copy to
 * SpawnPoint.
 */
#include "game/services/LEDText.h"

#include "engine/core/Engine.h"

void LEDText::fixedUpdate() {
    eng::GameObject* spawn = SpawnPoint.get();
    eng::GameObject* end = EndPoint.get();
    if (!spawn || !end) return;
    const eng::Vec3 to = end->transform().position();
    for (const auto& ref : {_textA, _textB}) {
        eng::GameObject* copy = ref.get();
        if (!copy) continue;
        eng::Transform& t = copy->transform();
        // The step scales with time: 0.02 seconds gives 3 units, and moveTowards does not
        // overshoot.
        const eng::Vec3 next = eng::Vec3::moveTowards(t.position(), to, kSpeed * eng::Time::deltaTime());
        t.setPosition((next - to).magnitude() < kArrived ? spawn->transform().position() : next);
    }
}
