#pragma once
/// Serve cube on the opponent's half ("ServeTargetAIS"): at the opponent's serve bounce it
/// relaunches the ball onto the player's half (type A: `AcquireTargetMS`/`LaunchToMS`;
/// type B: `AcquireTargetMSB`/`LaunchToMSB`).
#include "game/opponent/ServeCube.h"

struct ServiceCubeAITrigLegs {
    static constexpr const char* kName = "ServiceCubeAITrig";
    static constexpr void (PingPong_Behaviour_S1::*kAcquireA)() = &PingPong_Behaviour_S1::AcquireTargetMS;
    static constexpr void (PingPong_Behaviour_S1::*kLaunchA)() = &PingPong_Behaviour_S1::LaunchToMS;
    static constexpr void (PingPong_Behaviour_S1::*kAcquireB)() = &PingPong_Behaviour_S1::AcquireTargetMSB;
    static constexpr void (PingPong_Behaviour_S1::*kLaunchB)() = &PingPong_Behaviour_S1::LaunchToMSB;
};

class ServiceCubeAITrig : public ServeCube<ServiceCubeAITrigLegs> {};
