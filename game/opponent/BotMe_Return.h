#pragma once
/// The player-side demonstration paddle: "HitTrigger", then the ball goes to the opponent's
/// half (`AcquireTargetAIS`, stop, `LaunchToAIS`); 1 s real-time pause.
#include "game/opponent/BotReturn.h"

struct BotMeReturnTraits {
    static constexpr const char* kHitTrigger = "HitTrigger";
    static constexpr void (PingPong_Behaviour_Bot::*kAcquire)() = &PingPong_Behaviour_Bot::AcquireTargetAIS;
    static constexpr void (PingPong_Behaviour_Bot::*kLaunch)() = &PingPong_Behaviour_Bot::LaunchToAIS;
    static constexpr float kPauseSeconds = 1.0f;
};

class BotMe_Return : public BotReturn<BotMeReturnTraits> {};
