#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Shows the paddle model of the equipped paddle (profile `Paddle`): 1 the base paddle,
/// 2 Vozivude, above 2 the LotusPink model (which the other paddles share, re-textured).
class BatChoiceFromSaving : public eng::Behaviour {
public:
    /// The three models (set-up).
    eng::Ref<eng::GameObject> BasicBat;
    eng::Ref<eng::GameObject> Vozivude;
    eng::Ref<eng::GameObject> LotusPink;

    /// Reads the profile once every awake (its load) has run.
    void start() override;
};
