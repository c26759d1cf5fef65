/*
 * Presses its own button when Escape goes down, without checking any canvas.
 */
#include "game/ui/BackBtnReturnVariant.h"

#include "engine/core/GameObject.h"
#include "game/ui/BackKey.h"

void BackBtnReturnVariant::update() {
    if (backkey::wentDown()) backkey::press(getComponent<eng::Button>());
}
