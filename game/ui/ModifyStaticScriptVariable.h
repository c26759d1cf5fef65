#pragma once
#include "engine/core/Behaviour.h"

/// Marker of the practice scenes: on creation records that the home menu is reached from a
/// lesson (`StaticScript::savedVariable` = 1).
class ModifyStaticScriptVariable : public eng::Behaviour {
public:
    static constexpr int kFromPractice = 1;
    void awake() override;
};
