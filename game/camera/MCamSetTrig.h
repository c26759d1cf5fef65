#pragma once
/// Animator triggers of the menu camera (`MCamSetTrig`) and the menu boxes (`YellowBoxPanUp`,
/// `YellowBox2_PanUp`), each setting its integer before firing its trigger.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

class MCamSetTrig : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> _animator;
    MCamSetTrig();
    void mCamSetTrigLeft();
    void mCamSetTrigCentre();
};

class YellowBoxPanUp : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> _animator;
    YellowBoxPanUp();
    void yellowBoxPanUp();
    void Delay();
};

class YellowBox2_PanUp : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> _animator;
    YellowBox2_PanUp();
    void yellowBox2PanUp();
};
