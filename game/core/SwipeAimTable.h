#pragma once
/// One fixed aim point per swipe direction, applied block by block in table order: each set
/// direction flag moves the aim to its point and is cleared, so with several flags the last one
/// in the order wins. Shared by the flat smash and the player's alternative return, which
/// differ only in where they read the flags and in the point of the other-direction swipe.
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "game/player/InputControls4StadiumV.h"

struct SwipeAimTable {
    /// Tag of the object whose InputControls4StadiumV is read.
    const char* inputTag;
    eng::Vec3 fortyFiveUpRight;
    eng::Vec3 thirtyUpRight;
    eng::Vec3 up;
    eng::Vec3 thirtyUpLeft;
    eng::Vec3 fortyFiveUpLeft;
    eng::Vec3 others;

    /// Moves `aim` by the set flags of `input` and clears each flag that fired.
    void apply(InputControls4StadiumV& input, eng::GameObject& aim) const;
};
