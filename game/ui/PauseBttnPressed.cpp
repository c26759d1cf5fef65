/*
 * Pairs each pause press with at most one resume: the press sets a flag, and the resume clears it
 * before restoring the scene, so a second call does nothing. Empty references are skipped one by
 * one.
 */
#include "game/ui/PauseBttnPressed.h"

#include "game/core/Names.h"

PauseBttnPressed::PauseBttnPressed() {
    TT_OP(PauseBttnPressed, pauseBttnPressed);
    TT_OP(PauseBttnPressed, callResumeButtonScripts);
}

void PauseBttnPressed::pauseBttnPressed() { pressed = true; }

void PauseBttnPressed::callResumeButtonScripts() {
    if (!pressed) return;
    pressed = false;
    if (eng::GameObject* m = PauseMenu.get()) m->setActive(false);
    if (eng::GameObject* p = Panel.get()) p->setActive(false);
    if (eng::GameObject* resume = _BttnResume.get()) resume->sendMessage("reenableTouchMethods");
    for (auto& b : menuButtons)
        if (eng::Button* button = b.get()) button->setInteractable(true);
}
