#pragma once
#include "engine/core/Behaviour.h"

/// The rewarded-advertisement offer of cash: reward choice 1 on the ads manager.
class ClickedCashButton : public eng::Behaviour {
public:
    ClickedCashButton();
    void clickedCashButton();
};
