#pragma once
#include "engine/core/Behaviour.h"
#include "game/services/AskToRateUs.h"

/// Home menu: on Android devices only, enables the launch-count rating rule after 1 s.
class TurnAskToRateUsOn : public eng::Behaviour {
public:
    eng::Ref<AskToRateUs> _askToRateUsScript;
    TurnAskToRateUsOn();
    void turnAskToRateUsOn();
    void enableAsk();
};
