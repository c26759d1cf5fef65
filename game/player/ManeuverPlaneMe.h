#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Button relay: moves the player's maneuver plane by message, so the buttons need not know
/// which behaviour carries the poses.
class ManeuverPlaneMe : public eng::Behaviour {
public:
    /// The player's maneuver plane (set-up).
    eng::Ref<eng::GameObject> PlaneMe;

    ManeuverPlaneMe();
    void maneuverPlaneMeLB();
    void maneuverPlaneMeRA();
    void maneuverPlaneMeSM();

private:
    void relay(const char* message);
};
