#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

/// Slides the menu right: "MenuInt" 2 / "MenuTrigger" on the first animator and "MenuInt2" 2 /
/// "MenuTrigger2" on the second.
class MenuRightButton : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> _animator;
    eng::Ref<eng::Animator> _animator2;

    MenuRightButton();
    void menuRightButton();
};
