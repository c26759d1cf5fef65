/*
 * Turns three button operations into messages to `PlaneMe`, all through one helper that logs an
 * error when the reference is empty.
 */
#include "game/player/ManeuverPlaneMe.h"

#include "engine/core/Log.h"
#include "game/core/Names.h"

ManeuverPlaneMe::ManeuverPlaneMe() {
    TT_OP(ManeuverPlaneMe, maneuverPlaneMeLB);
    TT_OP(ManeuverPlaneMe, maneuverPlaneMeRA);
    TT_OP(ManeuverPlaneMe, maneuverPlaneMeSM);
}

void ManeuverPlaneMe::relay(const char* message) {
    eng::GameObject* plane = PlaneMe.get();
    if (!plane) {
        eng::Log::error("ManeuverPlaneMe: no PlaneMe to send \"", message, "\" to");
        return;
    }
    plane->sendMessage(message);
}

// The plane moves only if these constants match the operation names that `ManeuverPlane`
// registers.
void ManeuverPlaneMe::maneuverPlaneMeLB() { relay(messages::kManeuverPlaneLB); }
void ManeuverPlaneMe::maneuverPlaneMeRA() { relay(messages::kManeuverPlaneRA); }
void ManeuverPlaneMe::maneuverPlaneMeSM() { relay(messages::kManeuverPlaneSM); }
