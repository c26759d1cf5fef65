#pragma once
#include "engine/core/Behaviour.h"

/// Marker of the endless warm-up rally: on creation `StaticScript::savedVariable` = 3.
class ModifyStaticScriptVariable3 : public eng::Behaviour {
public:
    static constexpr int kFromWarmUp = 3;
    void awake() override;
};
