#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

/// A fade object that goes away by itself: `blackOutDelay` fades to black after 0.1 s and
/// deactivates its own object 0.51 s later.
class BlackOut : public eng::Behaviour {
public:
    /// The fade (set-up; the object's own animator when not set).
    eng::Ref<eng::Animator> _animator;
    static constexpr float kDelay = 0.1f;
    static constexpr float kOffAfter = 0.51f;

    BlackOut();
    void awake() override;
    void blackOutDelay();
    void blackOut();
    void turnOff();
};
