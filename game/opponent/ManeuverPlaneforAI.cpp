/*
 * Moves the plane between two fixed poses on request; each operation sets position and rotation
 * outright, so repeats change nothing and the last call wins.
 */
#include "game/opponent/ManeuverPlaneforAI.h"

#include "engine/core/Transform.h"

ManeuverPlaneforAI::ManeuverPlaneforAI() {
    TT_OP(ManeuverPlaneforAI, maneuverPlaneAISM);
    TT_OP(ManeuverPlaneforAI, maneuverPlaneAIRA);
}

void ManeuverPlaneforAI::maneuverPlaneAISM() {
    transform().setPosition(kSmashPosition);
    transform().setEulerAngles(kSmashEuler);
}

void ManeuverPlaneforAI::maneuverPlaneAIRA() {
    transform().setPosition(kRallyPosition);
    transform().setEulerAngles(kRallyEuler);
}
