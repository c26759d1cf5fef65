#pragma once
#include "game/match/PanelUpTrigger.h"

/// Raises the loss panel (animation event or button).
class TriggerPanelLostAnimation : public PanelUpTrigger {
public:
    TriggerPanelLostAnimation();
    void triggerPanelLostAnimation();
};
