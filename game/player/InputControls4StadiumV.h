#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/math/Math.h"
#include "game/player/SwipeDirection.h"

/// Touch input of the player's paddle holder ("Player_Bat_Holder"): moves the holder to where
/// the ray from the main camera through the finger meets the maneuver plane, turns it to the
/// forehand or backhand side, and publishes the swipe flags every shot table reads and clears.
///
/// Each frame, only while one of the three control-mode flags is set and a finger touches:
/// automatic mode accepts every touch except the bottom-right corner (right 10 %, bottom 10 %)
/// and the swipe-bar strip (x < `leftEdge`); the manual modes also leave out the bottom-left
/// block (left 23 %, bottom 30 %) where their extra buttons sit.
class InputControls4StadiumV : public eng::Behaviour {
public:
    /// Layers the finger's ray may hit (the maneuver plane's); set-up.
    uint32_t layer = 0;
    /// Start and end points of the current swipe sample, pixels from the bottom-left.
    eng::Vec2 touchStartPos;
    eng::Vec2 touchMovedPos;
    /// `touchMovedPos` - `touchStartPos`, pixels.
    eng::Vec2 swipeDelta;
    /// Sampling phase, 1 or 2: the swipe is measured over one frame, every second frame.
    float frameCount = 1;

    /// Swipe direction flags; sticky until a sampling step or the shot that used them clears them.
    bool swipeFortyFiveUpRight = false;
    bool swipeThirtyUpRight = false;
    bool swipeUp = false;
    bool swipeThirtyUpLeft = false;
    bool swipeFortyFiveUpLeft = false;
    bool swipeDown = false;
    bool swipeOthers = false;
    /// Swipe speed flags.
    bool swipeFast = false;
    bool swipeSlow = false;

    /// 0.13 x the screen width, pixels, fixed on creation: the swipe bar's strip.
    float leftEdge = 0;

    /// Control mode (written by the control-mode switches); at most one is set. With none set
    /// the paddle does not follow the finger.
    bool _autoControls = false;
    bool _semiMannualControls = false;
    bool _fullMannualControls = false;

    /// Kept for the set-up; not read.
    eng::Ref<eng::GameObject> PingPongBall;
    float startTouchTime = 0;
    float swipeLapseTime = 0.1f;
    float currentGameTime = 0;

    static constexpr float kLeftEdgeFraction = 0.13f;
    /// Touches right of this fraction of the width hold the forehand.
    static constexpr float kForehandFraction = 0.55f;
    /// Speed above which a swipe is fast: squared share of the screen diagonal per second.
    static constexpr float kFastSwipe = 0.005f;

    void awake() override;
    void update() override;

    /// Sets the direction flag of the first matching row for `swipeDelta` (`swipeOthers` when
    /// none matches; the left 45° row starts at 20°, the right one at 15°).
    void calculateTouchDirection();
    /// Sets `swipeFast` or `swipeSlow` from `swipeDelta` and the last frame's duration.
    void calculateSwipeSpeed();

    /// Whether a touch at `pixels` may steer the paddle under the current mode.
    bool accepts(eng::Vec2 pixels) const;
    /// Clears the seven direction and two speed flags.
    void clearSwipeFlags();

    /// The right and left starts of the 45° rows, degrees.
    static constexpr swipedirection::FortyFiveStart kFortyFiveStart{15.0f, 20.0f};

private:
    void follow(const eng::Touch& touch);
    void sample(const eng::Touch& touch);
    bool warnedNoCamera_ = false;
    /// Left-handed play (the "leftHanded" setting): the forehand half of the screen is mirrored.
    bool leftHanded_ = false;

public:
    void setLeftHanded(bool on) { leftHanded_ = on; }
    bool leftHanded() const { return leftHanded_; }
};
