#pragma once
#include "game/player/HitSound.h"

/// Hit sound of the switchable paddle: once for the rally trigger (not at the front) and once more for the lob trigger.
class BatMe_Sound_WL : public HitSound {
protected:
    int plays() const override;
};
