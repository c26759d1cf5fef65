#pragma once
#include "engine/core/Behaviour.h"
#include "game/services/AskToRateUs.h"

/// Home menu: back from practice, a match or the endless rally, asks the progress rules after 1 s.
class TurnManualSeekRatingOn : public eng::Behaviour {
public:
    eng::Ref<AskToRateUs> _askToRateUsScript;
    TurnManualSeekRatingOn();
    void turnAskToRateUsOn();
    void callManual();
};
