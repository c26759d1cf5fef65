#pragma once
#include "engine/core/Behaviour.h"

/// Marker of the match scenes: on creation records that the home menu is reached from a match
/// (`StaticScript::savedVariable` = 2).
class ModifyStaticScriptVariable2 : public eng::Behaviour {
public:
    static constexpr int kFromMatch = 2;
    void awake() override;
};
