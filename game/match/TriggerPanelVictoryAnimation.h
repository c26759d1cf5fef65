#pragma once
#include "game/match/PanelUpTrigger.h"

/// Raises the victory panel (animation event or button).
class TriggerPanelVictoryAnimation : public PanelUpTrigger {
public:
    TriggerPanelVictoryAnimation();
    void triggerPanelVictoryAnimation();
};
