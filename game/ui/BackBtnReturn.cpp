#include "game/ui/BackBtnReturn.h"

#include "engine/core/GameObject.h"
#include "game/ui/BackKey.h"

void BackBtnReturn::update() {
    const bool shown = backkey::canvasShown(gameObject());
    if (shown && shownBefore_ && backkey::wentDown()) backkey::press(getComponent<eng::Button>());
    shownBefore_ = shown;
}
