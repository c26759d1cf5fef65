#pragma once
#include "engine/core/Behaviour.h"

/// On a camera: moves it into the shop view, one new `move_Cam_To_Shop` step per frame until
/// the camera is at z <= -6.28.
class PanCamOut_II : public eng::Behaviour {
public:
    float targetFOV = 60.0f;
    float speed = 2.0f;
    bool justStarted_Genesis = true;
    bool justStarted = true;
    bool justStartedTwo = true;

    void update() override;
    eng::Routine move_Cam_To_Shop();
    /// The field-of-view ease towards `targetFOV` (nothing here starts it).
    eng::Routine panCamOut();

    static constexpr float kArrivalZ = -6.28f;
};
