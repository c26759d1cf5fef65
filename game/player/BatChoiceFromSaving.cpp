/*
 * Turns the equipped paddle number into one visible model; the three tests exclude each other, so
 * paddle 5 shows LotusPink and hides the other two.
 */
#include "game/player/BatChoiceFromSaving.h"

#include "engine/core/Log.h"
#include "game/profile/Player.h"

namespace {
void show(eng::GameObject* model, bool shown) {
    if (model) model->setActive(shown);
}
}  // namespace

void BatChoiceFromSaving::start() {
    const Player* profile = Player::find();
    if (!profile) {
        eng::Log::error("BatChoiceFromSaving: no profile, the paddle stays as set up");
        return;
    }
    const int paddle = profile->Paddle;
    // Numbers below 1 would match no test and hide all the models, so they are left as set up.
    if (paddle < 1) return;
    show(BasicBat.get(), paddle == 1);
    show(Vozivude.get(), paddle == 2);
    show(LotusPink.get(), paddle > 2);
}
