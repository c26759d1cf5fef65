#pragma once
/// Player-serve cube on the player's half ("ServeTargetMS"): at the serve's first bounce it
/// relaunches the ball onto the opponent's half (`AcquireTargetAIS_A`/`_B`/`_C`, `LaunchToAIS`).
#include "game/opponent/ServeCubeIServ.h"

struct ServiceCubeMeTrigIServLegs {
    static constexpr const char* kName = "ServiceCubeMeTrigIServ";
    static constexpr void (PingPong_Behaviour_S1::*kAcquireA)() = &PingPong_Behaviour_S1::AcquireTargetAIS_A;
    static constexpr void (PingPong_Behaviour_S1::*kAcquireB)() = &PingPong_Behaviour_S1::AcquireTargetAIS_B;
    static constexpr void (PingPong_Behaviour_S1::*kAcquireC)() = &PingPong_Behaviour_S1::AcquireTargetAIS_C;
    static constexpr void (PingPong_Behaviour_S1::*kLaunch)() = &PingPong_Behaviour_S1::LaunchToAIS;
};

class ServiceCubeMeTrigIServ : public ServeCubeIServ<ServiceCubeMeTrigIServLegs> {};
