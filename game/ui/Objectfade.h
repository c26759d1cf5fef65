#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

/// One faded element of a settings panel: its image's alpha runs from 1 to 0 (fade-out) or 0 to
/// 1 (fade-in) over `timerange` frames, counted one per frame; elements without an image only
/// count. A fade of 10 frames takes 11 frames and ends exactly at 0 or 1.
class Objectfade : public eng::Behaviour {
public:
    /// 0 idle; 1..4 fading out; -1..-4 fading in.
    int objstate = 0;
    float timerange = 0;
    /// Recorded, no effect.
    float moverange = 0;
    int timeloop = 0;
    /// The element's starting position (recorded, no effect).
    eng::Vec3 startPosition;

    void awake() override;
    void update() override;
    /// Starts a fade-out; a frame count of 0 or less changes nothing.
    void nowfade(int statei, float framei, float moverangei);
    /// Clears the image and starts a fade-in; a frame count of 0 or less changes nothing.
    void nowfadein(int statei, float framei, float moverangei);

private:
    void setAlpha(float a);
};
