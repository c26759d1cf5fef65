/*
 * Records the position once in awake and writes it back in each frame that finds the shelf's
 * MoveItBack set.
 */
#include "game/profile/AwakeShelfPosSaved.h"

#include "engine/core/GameObject.h"
#include "game/profile/TouchControlsShop_II.h"

void AwakeShelfPosSaved::awake() { AwakeShelfPos = transform().position(); }

void AwakeShelfPosSaved::update() {
    const TouchControlsShop_II* shelf = touchControlsShop_Script.get();
    if (shelf && shelf->MoveItBack) transform().setPosition(AwakeShelfPos);
}
