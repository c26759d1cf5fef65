#pragma once
#include "engine/core/Behaviour.h"

/// Button: `ModifyTo4` sets `StaticScript::savedVariable` to 4.
class ModifyStaticScriptVariable4 : public eng::Behaviour {
public:
    static constexpr int kFromButton = 4;
    ModifyStaticScriptVariable4();
    void ModifyTo4();
};
