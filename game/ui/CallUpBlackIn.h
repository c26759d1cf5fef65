#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// When enabled: shows `BlackIn`, hides it again after 1 s and disables itself.
class CallUpBlackIn : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> BlackIn;
    static constexpr float kShowSeconds = 1.0f;

    CallUpBlackIn();
    void onEnable() override;
    void hideBlackIn();
};
