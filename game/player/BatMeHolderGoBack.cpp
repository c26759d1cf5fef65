/*
 * Looks the holder up once in awake and moves it to kParked on request; a failed lookup is
 * reported only when the move is asked for.
 */
#include "game/player/BatMeHolderGoBack.h"

#include "engine/core/Log.h"
#include "game/core/Names.h"

BatMeHolderGoBack::BatMeHolderGoBack() { TT_OP(BatMeHolderGoBack, batMeHolderGoBack); }

void BatMeHolderGoBack::awake() { holder_ = eng::GameObject::findWithTag(tags::kPlayerBatHolder); }

void BatMeHolderGoBack::batMeHolderGoBack() {
    if (eng::GameObject* holder = holder_.get()) holder->transform().setPosition(kParked);
    else eng::Log::error("BatMeHolderGoBack: no \"", tags::kPlayerBatHolder, "\"");
}
