#pragma once
#include "game/practice/AutoServeLauncher.h"

/// Lob-practice serve on double taps: the first double tap aims at the player's half and
/// switches the opponent's return plane off, the second throws.
class Animcontrols4StadiumLMe : public AutoServeLauncher {
public:
    static constexpr eng::Vec3 kLanding{0.0f, 0.926f, -1.09f};

    /// Taps counted in the current window.
    int TapCount = 0;
    /// Seconds of game time the window stays open after a frame with one tap counted. Default 2.
    float MaxDoubleTapTime = 2.0f;
    /// Game time at which the window closes.
    float NewTime = 0.0f;

    Animcontrols4StadiumLMe();
    void update() override;
    /// Only while no live ball exists (or the key S is held): throw when aimed, else aim.
    void Readying();
};
