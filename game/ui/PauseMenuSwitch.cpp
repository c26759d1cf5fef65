/*
 * Opens and closes the pause menu as a mirrored pair guarded by paused_, so repeated calls in the
 * same state do nothing.
 */
#include "game/ui/PauseMenuSwitch.h"

PauseMenuSwitch::PauseMenuSwitch() {
    TT_OP(PauseMenuSwitch, openPauseMenu);
    TT_OP(PauseMenuSwitch, closePauseMenu);
}

void PauseMenuSwitch::openPauseMenu() {
    // A second opening would find the input already off and record that, and closing would then
    // never turn it back on.
    if (paused_) return;
    paused_ = true;
    if (eng::Canvas* c = pauseCanvas.get()) c->setEnabled(true);
    if (eng::GameObject* m = pauseMenu.get()) m->setActive(true);
    if (eng::GameObject* b = pauseButton.get()) b->setActive(false);
    InputControls4StadiumV* in = input.get();
    // Must be read before the input is disabled on the next line.
    inputWasOn_ = in && in->enabled();
    if (in) in->setEnabled(false);
    if (freeze* f = gameSpeed.get()) f->Freeze();
}

void PauseMenuSwitch::closePauseMenu() {
    if (!paused_) return;
    paused_ = false;
    if (eng::Canvas* c = pauseCanvas.get()) c->setEnabled(false);
    if (eng::GameObject* m = pauseMenu.get()) m->setActive(false);
    if (eng::GameObject* b = pauseButton.get()) b->setActive(true);
    if (InputControls4StadiumV* in = input.get(); in && inputWasOn_) in->setEnabled(true);
    if (freeze* f = gameSpeed.get()) f->UnFreeze();
}
