#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Shows one of the two paddle bases by the stored preference "BatBase" (1 the first, 2 the
/// second; other values leave both as set up).
class BatBaseSelection : public eng::Behaviour {
public:
    /// The two bases (set-up).
    std::vector<eng::Ref<eng::GameObject>> BaseBat;

    void awake() override;
};
