/*
 * Shows one of six paddle pictures by overriding the sprite of the image on its own object.
 * `start` and the bound operations all go through `show`, which checks the range.
 */
#include "game/profile/PaddleChoiceDisplay.h"

#include "engine/core/GameObject.h"
#include "game/profile/Player.h"

PaddleChoiceDisplay::PaddleChoiceDisplay() {
    TT_OP(PaddleChoiceDisplay, paddleSpriteChange0);
    TT_OP(PaddleChoiceDisplay, paddleSpriteChange);
    TT_OP(PaddleChoiceDisplay, paddleSpriteChnage2);
    TT_OP(PaddleChoiceDisplay, paddleSpriteChnage3);
    TT_OP(PaddleChoiceDisplay, paddleSpriteChange4);
    TT_OP(PaddleChoiceDisplay, paddleSpriteChange5);
}

void PaddleChoiceDisplay::start() {
    if (!savedPlayerInfoscript) savedPlayerInfoscript = Player::find();
    if (Player* p = savedPlayerInfoscript.get()) {
        paddleChoiceSaved = p->Paddle;
        // The profile counts paddles from 1, so paddle 1 shows picture 0.
        show(p->Paddle - 1);
    }
}

void PaddleChoiceDisplay::show(int index) {
    // An index outside 0..5, such as the -1 that paddle 0 would give, keeps the current picture
    // and `shown_`.
    if (index < 0 || index >= static_cast<int>(paddleSprites.size())) return;
    shown_ = index;
    if (eng::Image* image = gameObject().getComponent<eng::Image>()) image->overrideSprite = paddleSprites[static_cast<size_t>(index)];
}
