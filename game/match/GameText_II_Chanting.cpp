/*
 * Drives three labels from three public flags that other code sets, repeating the matching trigger
 * each frame. It disables itself on creation when the scene marker is missing or not a legend one.
 */
#include "game/match/GameText_II_Chanting.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/core/What_Scene_Is_This.h"

void GameText_II_Chanting::awake() {
    What_Scene_Is_This* marker = What_Scene_Is_This::find();
    if (!marker) eng::Log::error("GameText_II_Chanting: no scene-kind marker \"What_Scene\"; cheering stays off");
    if (!marker || !marker->Legends_Scene) setEnabled(false);
}

void GameText_II_Chanting::update() {
    showLabel(HangInThere_Label.get(), HangInThere);
    showLabel(Good_Label.get(), Good);
    showLabel(Lost_Labal.get(), Lost);
}

void GameText_II_Chanting::showLabel(eng::GameObject* label, bool shown) {
    if (!label) return;
    // A label is activated here but not deactivated, so its "Exit" animation can still play.
    if (shown) label->setActive(true);
    eng::Animator* anim = label->getComponent<eng::Animator>();
    if (!anim) return;
    // The opposite trigger is cleared first, so one still pending cannot undo the new state.
    anim->resetTrigger(shown ? kExitTrigger : kEntryTrigger);
    anim->setTrigger(shown ? kEntryTrigger : kExitTrigger);
}
