#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// The shop's second camera between its two viewpoints: `rightButton` moves it to the second
/// view, `leftButton` back to the shop view, one new step per physics step until it arrives.
class PanSecondCamLeftAndRight : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> _SecondaryCam;
    bool _buttonLeft = false;
    bool _buttonRight = false;
    bool _shiftToRightSideNow = false;
    bool _shiftToLeftSideNow = false;

    PanSecondCamLeftAndRight();
    void leftButton();
    void rightButton();
    void fixedUpdate() override;
    eng::Routine shiftingToLeftSide();
    eng::Routine shiftingToRightSide();

    static constexpr float kLeftArrivalX = 1.705f, kRightArrivalX = -0.49f;
};
