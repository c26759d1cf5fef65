/*
 * Places the aim object at one constant point and launches through it, taking the elevation from a
 * field that neither method writes.
 */
#include "game/core/PingPong_Behaviour_RS.h"

#include "game/core/Names.h"

namespace {
constexpr eng::Vec3 kReturnOfServePoint{-0.602f, 0.775f, 1.019f};
}  // namespace

PingPong_Behaviour_RS::PingPong_Behaviour_RS() {
    TT_OP(PingPong_Behaviour_RS, AcquireTargetAIS);
    TT_OP(PingPong_Behaviour_RS, LaunchToAIS);
}

void PingPong_Behaviour_RS::AcquireTargetAIS() {
    targetAIS = findTagged(tags::kTargetAIS, "PingPong_Behaviour_RS.AcquireTargetAIS");
    placeAim(targetAIS.get(), kReturnOfServePoint);
}

void PingPong_Behaviour_RS::LaunchToAIS() {
    constexpr std::string_view op = "PingPong_Behaviour_RS.LaunchToAIS";
    // An empty field triggers a lookup only; the object is not moved to the return point here.
    if (!targetAIS) targetAIS = findTagged(tags::kTargetAIS, op);
    launchAngledDegrees(targetAIS.get(), LaunchAngle, op);
}
