#pragma once
/// Left-handed play mirrors the screen's split between forehand and backhand: the shot tables
/// stay in court coordinates, only which half of the screen holds which side changes.
namespace handedness {

/// Whether a touch at `x` pixels holds the forehand: right of `fraction` of the width for a
/// right-handed player, left of the mirrored split (1 - fraction) for a left-handed one.
inline bool isForehandTouch(float x, float screenWidth, float fraction, bool leftHanded) {
    return leftHanded ? x < (1.0f - fraction) * screenWidth : x > fraction * screenWidth;
}

}  // namespace handedness
