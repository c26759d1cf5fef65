#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class OpponentChoice;

/// The chosen opponent's picture in the legends menu, on its own image.
class LegendsImageHolder : public eng::Behaviour {
public:
    /// The six legends' pictures (set-up).
    std::array<const eng::Sprite*, 6> LegendsSprites{};
    int _textOppo_Int = 1;
    /// Its own image, taken on creation.
    eng::Ref<eng::Image> thisPanelImage;
    /// The chooser (set-up).
    eng::Ref<OpponentChoice> _OpponentChoiceScript;

    void awake() override;
    void update() override;
};
