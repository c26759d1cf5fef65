#pragma once
#include "engine/core/Behaviour.h"

/// Swaps the game texts for the pause menu: its canvas at sorting order 2 means paused (the
/// canvas tagged "GameTextII" goes), order 1 means playing (it comes back).
class PauseCheck : public eng::Behaviour {
public:
    bool pauseCheck = false;
    void update() override;
};
