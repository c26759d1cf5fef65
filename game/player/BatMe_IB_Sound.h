#pragma once
#include "game/player/HitSound.h"

/// Hit sound of an invisible block.
class BatMe_IB_Sound : public HitSound {
protected:
    int plays() const override;
};
