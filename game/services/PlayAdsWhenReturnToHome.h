#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

/// On arrival in its scene: the mediation interstitial, by where the player came from
/// (`StaticScript.savedVariable`). The home menu shows it after practice, a button or any other
/// source, and after a match of 6 points or fewer; other scenes after anything but 0, 1, 3, 4.
class PlayAdsWhenReturnToHome : public eng::Behaviour {
public:
    void start() override;

    /// The rule itself, for the home menu (`homeMenu`) or another scene.
    static bool showsOnArrival(bool homeMenu, int32_t savedVariable, int32_t legendsTotalScore);
};
