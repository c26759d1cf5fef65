/*
 * Decides once, as the ball awakes, which of two neighbouring behaviours handles collision
 * avoidance.
 */
#include "game/rally/Avoid_Collision_Choice.h"

#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/practice/practice_manager.h"
#include "game/rally/Avoid_Collision_Layer.h"
#include "game/rally/Avoid_Collision_Tag_Change.h"

void Avoid_Collision_Choice::awake() {
    if (!_Avoid_Collision_Tag_Change) _Avoid_Collision_Tag_Change = getComponent<Avoid_Collision_Tag_Change>();
    if (!_Avoid_Collision_Layer) _Avoid_Collision_Layer = getComponent<Avoid_Collision_Layer>();
    _Practice_Manager = eng::GameObject::findWithTag(tags::kPracticeManager);
    // Enables one and disables the other, so the two do not work at the same time.
    auto setBoth = [this](bool byTag) {
        if (auto* t = _Avoid_Collision_Tag_Change.get()) t->setEnabled(byTag);
        if (auto* l = _Avoid_Collision_Layer.get()) l->setEnabled(!byTag);
    };
    eng::GameObject* manager = _Practice_Manager.get();
    if (!manager) {
        setBoth(false);
        return;
    }
    const auto* pm = manager->getComponent<practice_manager>();
    // With a manager that is not practising, or an object lacking that component, neither
    // behaviour is touched.
    if (pm && pm->Practising) setBoth(true);
}
