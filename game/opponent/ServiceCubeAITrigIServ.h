#pragma once
/// Player-serve cube on the opponent's half ("ServeTargetAIS"): at the serve's second bounce it
/// relaunches the ball along the extension past the opponent's end
/// (`AcquireTargetAISExt_A`/`_B`/`_C`, `LaunchToAISExt`).
#include "game/opponent/ServeCubeIServ.h"

struct ServiceCubeAITrigIServLegs {
    static constexpr const char* kName = "ServiceCubeAITrigIServ";
    static constexpr void (PingPong_Behaviour_S1::*kAcquireA)() = &PingPong_Behaviour_S1::AcquireTargetAISExt_A;
    static constexpr void (PingPong_Behaviour_S1::*kAcquireB)() = &PingPong_Behaviour_S1::AcquireTargetAISExt_B;
    static constexpr void (PingPong_Behaviour_S1::*kAcquireC)() = &PingPong_Behaviour_S1::AcquireTargetAISExt_C;
    static constexpr void (PingPong_Behaviour_S1::*kLaunch)() = &PingPong_Behaviour_S1::LaunchToAISExt;
};

class ServiceCubeAITrigIServ : public ServeCubeIServ<ServiceCubeAITrigIServLegs> {};
