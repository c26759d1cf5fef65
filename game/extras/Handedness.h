#pragma once
/// Left-handed play mirrors what belongs to the player's hand: the screen's split between
/// forehand and backhand and the side a step-around forehand is taken on. The shot tables stay
/// in court coordinates (+x is a right-hander's forehand side).
namespace handedness {

/// Whether a touch at `x` pixels holds the forehand: right of `fraction` of the width for a
/// right-handed player, left of the mirrored split (1 - fraction) for a left-handed one.
inline bool isForehandTouch(float x, float screenWidth, float fraction, bool leftHanded) {
    return leftHanded ? x < (1.0f - fraction) * screenWidth : x > fraction * screenWidth;
}

/// Whether a paddle at court `x` is far out on the backhand side: below `threshold` (negative)
/// for a right-handed player, above -`threshold` for a left-handed one.
inline bool isFarBackhandSide(float x, float threshold, bool leftHanded) {
    return leftHanded ? x > -threshold : x < threshold;
}

}  // namespace handedness
