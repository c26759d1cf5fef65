#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

class PaddleBttn;

/// The price line of a paddle button: the price while the paddle still has to be bought, the
/// owned word once it is (after a purchase at once, or as the lock check finds it).
class PaddlePriceLabel : public eng::Behaviour {
public:
    eng::Ref<PaddleBttn> paddleButton;
    eng::Ref<eng::Text> label;
    std::string price;
    std::string owned;

    void update() override;

private:
    int shownLocked_ = -1;  // what the text shows: -1 nothing yet, 0 owned, 1 the price
};
