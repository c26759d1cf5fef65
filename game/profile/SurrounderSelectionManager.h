#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// The highlight rings of the six paddles: on creation only the equipped paddle's is on.
class SurrounderSelectionManager : public eng::Behaviour {
public:
    std::array<eng::Ref<eng::GameObject>, 6> Surrounders{};

    void start() override;
    /// Ring `index` (0..5) on, the other five off.
    static void light(const std::array<eng::Ref<eng::GameObject>, 6>& rings, int index);
};
