#pragma once
#include "engine/core/Behaviour.h"

/// On the main camera: while `justSwitchedtoTry` is set (by the shop's try-out switch), one new
/// `Move_Cam_To_Try` step per frame towards the try-out view, until z >= -3.635.
class CameraLerpSHop : public eng::Behaviour {
public:
    bool justSwitchedtoTry = false;

    void update() override;
    eng::Routine Move_Cam_To_Try();

    static constexpr float kArrivalZ = -3.635f;
};
