#pragma once
/// The double-tap rule of the tap-served launchers, one frame at a time, on the launcher's own
/// `TapCount` / `NewTime` fields.
///
/// While the touch condition holds: taps that just ended are added; two counted taps while
/// the time is not past `NewTime` complete a double tap (the count goes back to 0); one counted
/// tap renews `NewTime` = now + `MaxDoubleTapTime` on every such frame. Then, every frame, a
/// time past `NewTime` drops the count. So the window runs from the last frame in which a finger
/// was down with one tap counted, and three quick taps serve once.

/// Counting rule and window bookkeeping shared by `BallLaunchEmpty…` and `Animcontrols4StadiumLMe`.
struct DoubleTap {
    /// This frame's touch condition and the taps that count.
    struct Taps {
        bool touching = false;
        int ended = 0;
    };

    /// Exactly one finger touches; it counts when it has just ended.
    static Taps singleFinger();
    /// At least one finger touches; each touch that just ended counts unless it lies in the left
    /// edge strip (x < `leftEdge`), the bottom-left corner (y ≤ 30 % of the height and x ≤ 33 %
    /// of the width) or the bottom-right corner (y ≤ 10 % and x ≥ 90 %). Pixels from the
    /// bottom-left of the screen.
    static Taps outsideStrips(float leftEdge);
    /// True when the position counts for `outsideStrips`.
    static bool counts(float x, float y, float leftEdge, float screenWidth, float screenHeight);

    /// One frame of the rule; true when it completes a double tap.
    static bool step(int& TapCount, float& NewTime, float MaxDoubleTapTime, const Taps& taps, float now);
};
