/*
 * Carries out a paddle purchase: the selected id picks a bought method, which calls buy_ with its
 * paddle and lock button. There the profile, currency and balance are checked before anything
 * changes; then the shop display is updated, the payment is written and the counters start. The
 * balances are recorded on both sides of that write, which gives the counters their two ends.
 */
#include "game/profile/ConfirmYesResponse.h"

#include "engine/core/Log.h"
#include "game/profile/PaddleBttn.h"
#include "game/profile/PaddleChoiceDisplay.h"
#include "game/profile/Player.h"
#include "game/profile/SelectedWhichPaddle.h"
#include "game/profile/ShopCatalogue.h"
#include "game/profile/SurrounderSelectionManager.h"
#include "game/profile/UpdatingCookiesValue.h"
#include "game/profile/clickedWhichBuyOption.h"
#include "game/profile/updatingCashValue.h"

ConfirmYesResponse::ConfirmYesResponse() {
    TT_OP(ConfirmYesResponse, confirmYesResponse);
    TT_OP(ConfirmYesResponse, beforeSpentRecord);
    TT_OP(ConfirmYesResponse, afterSpentRecord);
}

void ConfirmYesResponse::confirmYesResponse() {
    const SelectedWhichPaddle* selected = _selectedWhichPadddleScript.get();
    // A missing selection counts as 0 and, like any id outside 2 to 6, buys nothing.
    switch (selected ? selected->selectedPaddleID : 0) {
        case 2: boughtRevolver(); break;
        case 3: boughtLotusPink(); break;
        case 4: boughtVAV(); break;
        case 5: boughtZIZ(); break;
        case 6: boughtVUV(); break;
        default: break;
    }
}

void ConfirmYesResponse::beforeSpentRecord() {
    const Player* p = Player::find();
    if (!p) return;
    if (updatingCashValue* cash = _updatingCashValueScript.get()) cash->beforeChange = p->Money;
    if (UpdatingCookiesValue* cookies = _updatingCookiesValueScript.get()) cookies->beforeChange = p->Cookies;
}

// Reads the profile afresh, so it yields the new balances only when called after the payment.
void ConfirmYesResponse::afterSpentRecord() {
    const Player* p = Player::find();
    if (!p) return;
    if (updatingCashValue* cash = _updatingCashValueScript.get()) cash->afterChange = p->Money;
    if (UpdatingCookiesValue* cookies = _updatingCookiesValueScript.get()) cookies->afterChange = p->Cookies;
}

void ConfirmYesResponse::buy_(int paddle, PaddleBttn* lockButton) {
    Player* profile = Player::find();
    const clickedWhichBuyOption* option = _clickedWhichBuyOptionScript.get();
    // 1 is cash and 2 is cookies; a missing option component gives 0, which is refused below.
    const int currency = option ? option->buyOptionClicked : 0;
    if (!profile) {
        eng::Log::error("ConfirmYesResponse: no profile; nothing bought");
        return;
    }
    // The buy buttons are the first guard; a purchase never goes unpaid or below zero.
    const bool cash = currency == 1;
    const int32_t price = cash ? shopcatalogue::cashPrice(paddle) : shopcatalogue::cookiesPrice(paddle);
    const int32_t balance = cash ? profile->Money : profile->Cookies;
    if (currency != 1 && currency != 2) {
        eng::Log::warning("ConfirmYesResponse: no currency chosen; paddle ", paddle, " not bought");
        return;
    }
    // A balance equal to the price is enough and leaves exactly 0.
    if (balance < price) {
        eng::Log::warning("ConfirmYesResponse: ", balance, " is short of the price ", price, "; paddle ", paddle, " not bought");
        return;
    }
    if (lockButton) lockButton->Locked = false;
    // The display index is one below the paddle id, so paddle 2 shows index 1.
    if (PaddleChoiceDisplay* display = _paddleChoiceDisplayScript.get()) display->show(paddle - 1);
    // The purchase equips the paddle: its ring is the one lit, as after an equip.
    if (lockButton) SurrounderSelectionManager::light(lockButton->Surrounder, paddle - 1);
    // Has to run before the payment, while the profile still holds the balances the counters start
    // from.
    beforeSpentRecord();
    // Ownership, the equipped paddle and the payment are saved together, in one write.
    const bool saved = profile->change([&](Player& p) {
        p.Paddle = paddle;
        *shopcatalogue::ownershipField(p, paddle) = 1;
        if (cash)
            p.Money -= price;
        else
            p.Cookies -= price;
    });
    if (!saved) eng::Log::error("ConfirmYesResponse: the purchase of paddle ", paddle, " could not be saved");
    afterSpentRecord();
    // Both counters are started; the one whose currency was not spent has equal ends and stops on
    // its first frame.
    if (updatingCashValue* c = _updatingCashValueScript.get()) c->mannualUpdate2();
    if (UpdatingCookiesValue* c = _updatingCookiesValueScript.get()) c->mannualUpdate2();
    // Pressing No closes the confirmation by the same route as a refusal.
    if (eng::Button* no = BttnNo.get()) no->press();
}
