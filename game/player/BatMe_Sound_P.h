#pragma once
#include "game/player/HitSound.h"

/// Hit sound of the practice paddle.
class BatMe_Sound_P : public HitSound {
protected:
    int plays() const override;
};
