/*
 * Detects double taps from per-frame touch data. singleFinger or outsideStrips gathers the frame's
 * taps, and step applies them to the count and deadline that the caller keeps between frames.
 */
#include "game/practice/DoubleTap.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace {
bool justEnded(const eng::Touch& t) { return t.phase == eng::TouchPhase::Ended; }
}  // namespace

DoubleTap::Taps DoubleTap::singleFinger() {
    Taps taps;
    taps.touching = eng::Input::getTouchCount() == 1;
    if (taps.touching && justEnded(eng::Input::getTouch(0))) taps.ended = 1;
    return taps;
}

bool DoubleTap::counts(float x, float y, float leftEdge, float screenWidth, float screenHeight) {
    // On a 1000 x 500 screen with leftEdge 0, (200, 100) falls in the bottom-left corner and is
    // rejected, while (200, 200) counts.
    return x >= leftEdge && (y > 0.3f * screenHeight || x > 0.33f * screenWidth) &&
           (y > 0.1f * screenHeight || x < 0.9f * screenWidth);
}

DoubleTap::Taps DoubleTap::outsideStrips(float leftEdge) {
    Taps taps;
    const int n = eng::Input::getTouchCount();
    taps.touching = n > 0;
    const auto w = static_cast<float>(eng::Screen::width());
    const auto h = static_cast<float>(eng::Screen::height());
    for (int i = 0; i < n; ++i) {
        const eng::Touch& t = eng::Input::getTouch(i);
        if (justEnded(t) && counts(t.position.x, t.position.y, leftEdge, w, h)) ++taps.ended;
    }
    return taps;
}

bool DoubleTap::step(int& TapCount, float& NewTime, float MaxDoubleTapTime, const Taps& taps, float now) {
    bool doubleTap = false;
    if (taps.touching) {
        TapCount += taps.ended;
        if (TapCount == 2 && now <= NewTime) {
            doubleTap = true;
            TapCount = 0;
        } else if (TapCount == 1) {
            // With a limit of 0.3, a tap ending at 1.0 sets 1.3; a finger down again at 1.2 moves
            // it to 1.5, so a long second press can still complete the pair.
            NewTime = now + MaxDoubleTapTime;
        }
    }
    if (now > NewTime) TapCount = 0;
    return doubleTap;
}
