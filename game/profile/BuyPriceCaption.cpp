/*
 * Rewrites a buy button's caption when the panel's paddle id changes, with the cash flag choosing
 * the price.
 */
#include "game/profile/BuyPriceCaption.h"

#include "game/profile/BuyPaddleBGSelection.h"
#include "game/profile/ShopCatalogue.h"

void BuyPriceCaption::update() {
    const BuyPaddleBGSelection* panel = selection.get();
    eng::Text* text = label.get();
    if (!panel || !text) return;
    // Written when the panel's paddle changes, not every frame.
    const int id = panel->PaddleWhichOne;
    // A change of word or cash alone does not refresh the caption.
    if (id == shownPaddle_) return;
    shownPaddle_ = id;
    text->setText(word + "\n" + std::to_string(cash ? shopcatalogue::cashPrice(id) : shopcatalogue::cookiesPrice(id)));
}
