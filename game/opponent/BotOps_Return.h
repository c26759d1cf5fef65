#pragma once
/// The opponent-side demonstration paddle: "HitTrigger2", then the ball goes to the player's
/// half (`AcquireTargetMS`, stop, `LaunchToMS`); 0.2 s real-time pause.
#include "game/opponent/BotReturn.h"

struct BotOpsReturnTraits {
    static constexpr const char* kHitTrigger = "HitTrigger2";
    static constexpr void (PingPong_Behaviour_Bot::*kAcquire)() = &PingPong_Behaviour_Bot::AcquireTargetMS;
    static constexpr void (PingPong_Behaviour_Bot::*kLaunch)() = &PingPong_Behaviour_Bot::LaunchToMS;
    static constexpr float kPauseSeconds = 0.2f;
};

class BotOps_Return : public BotReturn<BotOpsReturnTraits> {};
