#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

/// Slides the menu left: as `MenuRightButton` with the value 1.
class menuLeftButton : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> _animator;
    eng::Ref<eng::Animator> _animator2;

    menuLeftButton();
    void MenuLeftButton();
};
