#pragma once
#include <string>

#include "engine/core/Behaviour.h"

/// The legends menu's "next legend" button: loads the scene of the next unbeaten opponent.
class LengendsLoadScene : public eng::Behaviour {
public:
    /// Seconds of game time before the load; 0 or less loads at once.
    float loadDelay = 0.0f;
    /// The scene chosen on the first late update.
    std::string screenName;
    bool Checked = false;
    /// The profile's `LegendsUnlocked` when the scene was chosen.
    int whichLegend = 0;

    LengendsLoadScene();
    void lateUpdate() override;

    /// Button: UI input off, then the load now or after `loadDelay`.
    void LoadScene();
    void StartLoadScene();
};
