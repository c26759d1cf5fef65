/*
 * Aims at one of three fixed points on the player's half, then launches at an angle this code only
 * reads. Acquire should run before each launch, since launching does not pick a new point.
 */
#include "game/core/PingPong_Behaviour_L.h"

#include <array>

#include "game/core/CourtFrame.h"
#include "game/core/Names.h"

namespace {
constexpr float kY = court::kAimYPlayerHalf;
constexpr std::array<eng::Vec3, 3> kLegendPoints = {{{0.3f, kY, -1.3f}, {0.0f, kY, -1.2f}, {-0.2f, kY, -1.3f}}};
}  // namespace

PingPong_Behaviour_L::PingPong_Behaviour_L() {
    TT_OP(PingPong_Behaviour_L, AcquireTargetMS);
    TT_OP(PingPong_Behaviour_L, LaunchToMS);
}

void PingPong_Behaviour_L::AcquireTargetMS() {
    targetMS = findTagged(tags::kTargetMS, "PingPong_Behaviour_L.AcquireTargetMS");
    placeAim(targetMS.get(), pickOne(kLegendPoints));
}

void PingPong_Behaviour_L::LaunchToMS() {
    constexpr std::string_view op = "PingPong_Behaviour_L.LaunchToMS";
    // Without an earlier acquire, the launch goes through the object wherever it currently stands.
    if (!targetMS) targetMS = findTagged(tags::kTargetMS, op);
    launchAngledDegrees(targetMS.get(), LaunchAngle, op);
}
