/*
 * Toggles a list of overlay objects together: `awake` hides them, and they wait for `UIitemsOn`.
 */
#include "game/ui/startuptimer.h"

startuptimer::startuptimer() { TT_OP(startuptimer, UIitemsOn); }

void startuptimer::awake() {
    setItems(false);
    if (_skip_Button) _skip_Button->setActive(true);
}

void startuptimer::UIitemsOn() { setItems(true); }

void startuptimer::setItems(bool on) {
    for (auto& item : _UIitems)
        if (item) item->setActive(on);
}
