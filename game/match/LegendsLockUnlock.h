#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

/// The lock picture of the legends menu: shows the locked or the unlocked sprite on `Locking`.
class LegendsLockUnlock : public eng::Behaviour {
public:
    /// The image that shows the lock state (set-up).
    eng::Ref<eng::Image> Locking;
    /// 0 locked, 1 unlocked (set-up).
    std::array<const eng::Sprite*, 2> lockUnlock{};

    LegendsLockUnlock();
    void Locked();
    void Unlocked();
};
