/*
 * Registers three speed operations that all end in `setSpeed`, which writes the value through the
 * profile's `change`; without a profile the choice is logged and dropped.
 */
#include "game/player/SetSpeedTo60.h"

#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/profile/Player.h"

SetSpeedTo60::SetSpeedTo60() {
    TT_OP(SetSpeedTo60, setSpeedTo100);
    TT_OP(SetSpeedTo60, setSpeedTo80);
    TT_OP(SetSpeedTo60, setSpeedTo60);
}

void SetSpeedTo60::setSpeed(int speed) {
    Player* profile = Player::find();
    if (!profile) {
        eng::Log::error("SetSpeedTo60: no profile on \"", tags::kSaving, "\"; speed ", speed, " not kept");
        return;
    }
    profile->change([speed](Player& p) { p.speed = speed; });
}
