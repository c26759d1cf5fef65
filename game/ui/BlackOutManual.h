#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

/// A fade counted in physics steps: the alpha of `_black` is `speed` x `_alphaValue`, the value
/// rising by one a step while fading in (to 256) or falling while fading out (to 0).
class BlackOutManual : public eng::Behaviour {
public:
    eng::Ref<eng::Image> _black;
    int _alphaValue = 0;
    float speed = 0.02f;

    BlackOutManual();
    /// Fade in (to opaque in 50 steps).
    void switchOnBlackOut();
    /// Fade out (clear after 256 steps from full).
    void switchOnReverseBlackOut();
    void fixedUpdate() override;

    bool fadingIn() const { return fadingIn_; }
    bool fadingOut() const { return fadingOut_; }

private:
    bool fadingIn_ = false;
    bool fadingOut_ = false;
};
