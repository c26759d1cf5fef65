/*
 * Polls the paddle button's `Locked` each frame and switches the label between its two texts.
 */
#include "game/profile/PaddlePriceLabel.h"

#include "game/profile/PaddleBttn.h"

void PaddlePriceLabel::update() {
    const PaddleBttn* button = paddleButton.get();
    eng::Text* text = label.get();
    if (!button || !text) return;
    // Written only when ownership changes, not every frame.
    const int locked = button->Locked ? 1 : 0;
    // The initial -1 equals neither state, so the first update with both references set always
    // writes.
    if (locked == shownLocked_) return;
    shownLocked_ = locked;
    text->setText(locked ? price : owned);
}
