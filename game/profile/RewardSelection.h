#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

/// A reward's picture: the cash or the cookie sprite.
class RewardSelection : public eng::Behaviour {
public:
    eng::Ref<eng::Image> rewardImage;
    /// Cash, cookie.
    std::array<const eng::Sprite*, 2> sprites{};

    RewardSelection();
    void chooseCashSprite();
    void chooseCookieSprite();
};
