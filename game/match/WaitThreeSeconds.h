#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// The result screen's hold-then-touch prompt: after 5 s of real time (the name says three)
/// the hold line goes and the touch line and the touch-anywhere area come.
class WaitThreeSeconds : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> HoldAnyWhereToGo;
    eng::Ref<eng::GameObject> TouchToGoText;
    eng::Ref<eng::GameObject> TouchAnywhere;

    static constexpr float kWaitSeconds = 5.0f;

    void awake() override;

private:
    eng::Routine waitThenSwap();
};
