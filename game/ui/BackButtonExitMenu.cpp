/*
 * Opens the quit canvas when the back key is held on the home menu, then enables the quit handler
 * after a delay. HomeState gates this: it goes off at once and comes back on after the same delay.
 */
#include "game/ui/BackButtonExitMenu.h"

#include "game/ui/BackKey.h"

BackButtonExitMenu::BackButtonExitMenu() {
    TT_OP(BackButtonExitMenu, turnHomeStateToFalse);
    TT_OP(BackButtonExitMenu, turnHomeStateToTrue);
    TT_OP(BackButtonExitMenu, homeStateOn);
    TT_OP(BackButtonExitMenu, enableEscapeScript);
}

void BackButtonExitMenu::fixedUpdate() {
    const eng::Canvas* home = HomeMenuButtonCanvas.get();
    if (!HomeState || !home || !home->isActiveAndEnabled() || !backkey::held()) return;
    eng::Canvas* quit = QuitCanvas.get();
    // The key stays held over many physics steps; an enabled canvas stops them from starting
    // further timers.
    if (!quit || quit->enabled()) return;
    quit->setEnabled(true);
    // The quit handler also reacts to a held key, so without the delay the press that opened the
    // canvas could quit at once.
    invoke("enableEscapeScript", kArmDelay);
}

void BackButtonExitMenu::enableEscapeScript() {
    if (eng::Behaviour* b = escapeScript.get()) b->setEnabled(true);
}

void BackButtonExitMenu::turnHomeStateToFalse() {
    // A homeStateOn still pending would set the flag back to true within 0.5 s.
    cancelInvoke("homeStateOn");
    HomeState = false;
}

void BackButtonExitMenu::turnHomeStateToTrue() { invoke("homeStateOn", kArmDelay); }

void BackButtonExitMenu::homeStateOn() { HomeState = true; }
