#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

/// Raises the results background "CanvasResults/Image_Results_BG" on `Up`.
class SetUpTrigger : public eng::Behaviour {
public:
    /// The background's animator, found on creation.
    eng::Ref<eng::Animator> _animator;

    SetUpTrigger();
    void awake() override;
    void Up();
};
