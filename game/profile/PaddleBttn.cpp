/*
 * Sends a click down one of two paths by `Locked`. Equipping takes the id from the shared
 * selection, not from the button, so the selection must be made before `reactionOnClick`; it then
 * updates the picture, the surround and the profile. Buying only swaps the list and return button
 * for the buy panel.
 */
#include "game/profile/PaddleBttn.h"

#include "engine/core/Log.h"
#include "game/profile/PaddleChoiceDisplay.h"
#include "game/profile/Player.h"
#include "game/profile/SelectedWhichPaddle.h"
#include "game/profile/ShopCatalogue.h"
#include "game/profile/SurrounderSelectionManager.h"

PaddleBttn::PaddleBttn() {
    TT_OP(PaddleBttn, reactionOnClick);
    TT_OP(PaddleBttn, toEquip);
    TT_OP(PaddleBttn, toBuy);
}

void PaddleBttn::reactionOnClick() {
    if (!Locked)
        toEquip();
    else
        toBuy();
}

// Both refusals return before anything is changed, so picture, surround and profile stay in step.
void PaddleBttn::toEquip() {
    const SelectedWhichPaddle* selected = _selectedWhichPaddleScript.get();
    Player* profile = _playerInfoScript ? _playerInfoScript.get() : Player::find();
    if (!selected || !profile) {
        eng::Log::error("PaddleBttn: no paddle selection or profile; nothing equipped");
        return;
    }
    const int id = selected->selectedPaddleID;
    // The lock picture may be older than the profile: only an owned paddle is equipped.
    if (!shopcatalogue::owns(*profile, id)) {
        eng::Log::warning("PaddleBttn: paddle ", id, " is not owned; nothing equipped");
        return;
    }
    // Paddle ids start at 1 and the pictures and surrounds at 0: id 3 shows picture 2.
    if (PaddleChoiceDisplay* display = _paddleChoiceDisplayScript.get()) display->show(id - 1);
    SurrounderSelectionManager::light(Surrounder, id - 1);
    profile->change([id](Player& p) { p.Paddle = id; });
}

void PaddleBttn::toBuy() {
    if (eng::GameObject* list = scrollView.get()) list->setActive(false);
    if (eng::GameObject* panel = buyPanel.get()) panel->setActive(true);
    if (eng::GameObject* back = returnBttn.get()) back->setActive(false);
}
