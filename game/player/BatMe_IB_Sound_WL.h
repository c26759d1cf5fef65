#pragma once
#include "game/player/HitSound.h"

/// Hit sound of an invisible block of the switchable paddle.
class BatMe_IB_Sound_WL : public HitSound {
protected:
    int plays() const override;
};
