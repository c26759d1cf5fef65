#pragma once
/// The opponent does not serve: disables both `BallLaunchEmptyA` and `BallLaunchEmptyB`. Called by a button.
#include "game/opponent/ServiceTypeSwitch.h"

class TurnOffAIService : public ServiceTypeSwitch<false, false> {
public:
    /// Registers "turnOffAIService".
    TurnOffAIService() { TT_OP(TurnOffAIService, turnOffAIService); }
    void turnOffAIService() { apply("TurnOffAIService.turnOffAIService"); }
};
