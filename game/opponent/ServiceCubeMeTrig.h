#pragma once
/// Serve cube on the player's half ("ServeTargetMS"): at the opponent's serve's second bounce
/// it relaunches the ball along the extension past the player's end (type A:
/// `AcquireTargetMSExt`/`LaunchToMSExt`; type B: `AcquireTargetMSExtB`/`LaunchToMSExtB`).
#include "game/opponent/ServeCube.h"

struct ServiceCubeMeTrigLegs {
    static constexpr const char* kName = "ServiceCubeMeTrig";
    static constexpr void (PingPong_Behaviour_S1::*kAcquireA)() = &PingPong_Behaviour_S1::AcquireTargetMSExt;
    static constexpr void (PingPong_Behaviour_S1::*kLaunchA)() = &PingPong_Behaviour_S1::LaunchToMSExt;
    static constexpr void (PingPong_Behaviour_S1::*kAcquireB)() = &PingPong_Behaviour_S1::AcquireTargetMSExtB;
    static constexpr void (PingPong_Behaviour_S1::*kLaunchB)() = &PingPong_Behaviour_S1::LaunchToMSExtB;
};

class ServiceCubeMeTrig : public ServeCube<ServiceCubeMeTrigLegs> {};
