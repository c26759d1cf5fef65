/*
 * Declares the purchase confirmation, which works on other components through references. The five
 * bought methods differ only in the paddle id and lock button they hand to buy_, where the
 * purchase happens.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class PaddleBttn;
class PaddleChoiceDisplay;
class SelectedWhichPaddle;
class clickedWhichBuyOption;
class updatingCashValue;
class UpdatingCookiesValue;

/// The purchase confirmation's "Yes": buys the selected paddle (2..6) with the chosen currency,
/// equips it, saves, counts the balance down and closes the confirmation.
class ConfirmYesResponse : public eng::Behaviour {
public:
    eng::Ref<SelectedWhichPaddle> _selectedWhichPadddleScript;
    eng::Ref<PaddleChoiceDisplay> _paddleChoiceDisplayScript;
    eng::Ref<eng::Button> BttnNo;
    // Each lock must belong to the paddle its bought method passes, since buy_ unlocks it and
    // lights its ring.
    eng::Ref<PaddleBttn> RevolverLock;
    eng::Ref<PaddleBttn> LotusPinkLock;
    eng::Ref<PaddleBttn> VAVLock;
    eng::Ref<PaddleBttn> ZIZLock;
    eng::Ref<PaddleBttn> VUVLock;
    eng::Ref<clickedWhichBuyOption> _clickedWhichBuyOptionScript;
    eng::Ref<updatingCashValue> _updatingCashValueScript;
    eng::Ref<UpdatingCookiesValue> _updatingCookiesValueScript;

    ConfirmYesResponse();
    void confirmYesResponse();
    void boughtRevolver() { buy_(2, RevolverLock.get()); }
    void boughtLotusPink() { buy_(3, LotusPinkLock.get()); }
    void boughtVAV() { buy_(4, VAVLock.get()); }
    void boughtZIZ() { buy_(5, ZIZLock.get()); }
    void boughtVUV() { buy_(6, VUVLock.get()); }
    // Call this before the payment and afterSpentRecord after it; the counters run between the two
    // recorded balances.
    void beforeSpentRecord();
    void afterSpentRecord();

private:
    // A null lockButton skips the unlocking and the ring, but the purchase still goes ahead.
    void buy_(int paddle, PaddleBttn* lockButton);
};
