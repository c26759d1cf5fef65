#pragma once
#include "game/player/HitSound.h"

/// Hit sound of the rally paddle, heard when the rally trigger may fire and the paddle is not at the front.
class BatMe_Sound : public HitSound {
protected:
    int plays() const override;
};
