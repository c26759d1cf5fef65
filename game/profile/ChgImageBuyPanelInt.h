#pragma once
#include "engine/core/Behaviour.h"

class BuyPaddleBGSelection;

/// On a paddle button: tells the buy panel which paddle it shows.
class ChgImageBuyPanelInt : public eng::Behaviour {
public:
    eng::Ref<BuyPaddleBGSelection> _scriptBuyPaddleSelection;
    int givenPaddleIDInt = 2;

    ChgImageBuyPanelInt();
    void ChangeInt();
};
