#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

/// A shine sweeping over a button: moves right at `moveSpeed` units a second and jumps back to
/// where it started once its x reaches `stopPos`.
class shineEffect : public eng::Behaviour {
public:
    float moveSpeed = 270.0f;
    float stopPos = 800.0f;
    void awake() override;
    void update() override;

private:
    eng::Vec3 start_;
};

/// Switches its button's shine: on the first time the button is interactable, and off (once,
/// logging "OffShine", hiding its own image) when it stops being.
class ShineScriptOn : public eng::Behaviour {
public:
    eng::Ref<shineEffect> shine;
    void fixedUpdate() override;

private:
    bool on_ = false;
    bool off_ = false;
};
