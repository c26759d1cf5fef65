#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class Player;

/// The chosen-paddle picture of the shop: on creation the equipped paddle's, then whichever
/// the operations show (picture 0..5 = paddle 1..6).
class PaddleChoiceDisplay : public eng::Behaviour {
public:
    std::array<const eng::Sprite*, 6> paddleSprites{};
    eng::Ref<Player> savedPlayerInfoscript;
    int paddleChoiceSaved = 1;

    PaddleChoiceDisplay();
    void start() override;
    void paddleSpriteChange0() { show(0); }
    void paddleSpriteChange() { show(1); }
    void paddleSpriteChnage2() { show(2); }
    void paddleSpriteChnage3() { show(3); }
    void paddleSpriteChange4() { show(4); }
    void paddleSpriteChange5() { show(5); }
    /// Shows picture `index` (0..5) as the image's override.
    void show(int index);
    /// The picture index shown, -1 before any.
    int shown() const { return shown_; }

private:
    int shown_ = -1;
};
