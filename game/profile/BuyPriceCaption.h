#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

class BuyPaddleBGSelection;

/// The caption of a buy button: the currency's word over the price of the buy panel's paddle,
/// so the price shows whether or not the balance reaches it.
class BuyPriceCaption : public eng::Behaviour {
public:
    eng::Ref<BuyPaddleBGSelection> selection;
    eng::Ref<eng::Text> label;
    std::string word;
    bool cash = true;

    void onEnable() override { update(); }
    void update() override;

private:
    int shownPaddle_ = 0;  // the paddle whose price the caption shows; 0 none yet
};
