#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

/// The buy panel's paddle: `PaddleWhichOne` (2..6) and its background picture.
class BuyPaddleBGSelection : public eng::Behaviour {
public:
    int PaddleWhichOne = 2;
    /// Backgrounds of paddles 2..6.
    std::array<const eng::Sprite*, 5> sprite{};
    eng::Ref<eng::Image> BGImage;

    BuyPaddleBGSelection();
    void ChangeBGSprite();
};
