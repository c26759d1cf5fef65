#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class TouchControlsShop_II;

/// On a shelf part: remembers where it stood at creation and stands there again whenever the
/// shelf puts its items back (`MoveItBack`).
class AwakeShelfPosSaved : public eng::Behaviour {
public:
    eng::Vec3 AwakeShelfPos;
    eng::Ref<TouchControlsShop_II> touchControlsShop_Script;

    void awake() override;
    void update() override;
};
