#pragma once
#include "engine/core/Behaviour.h"

/// The rewarded-advertisement offer of cookies: reward choice 2 on the ads manager.
class ClickedCookiesButton : public eng::Behaviour {
public:
    ClickedCookiesButton();
    void clickedCookiesButton();
};
