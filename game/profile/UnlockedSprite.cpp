/*
 * Copies the button's lock state to an image by polling, so a change shows at the next physics
 * step.
 */
#include "game/profile/UnlockedSprite.h"

#include "engine/core/GameObject.h"
#include "game/profile/PaddleBttn.h"

void UnlockedSprite::fixedUpdate() {
    const PaddleBttn* button = _paddleBttnScript.get();
    if (!button) return;
    if (!lockImage) lockImage = gameObject().getComponent<eng::Image>();
    if (eng::Image* image = lockImage.get()) image->sprite = LockSprites[button->Locked ? 0 : 1];
}
