#pragma once
#include "game/practice/SwipeServeLauncher.h"

struct BallLaunchEmptyMeBTraits {
    static constexpr const char* kName = "BallLaunchEmptyMeB";
    static constexpr bool kSwipeRight = false;
    static constexpr eng::Vec3 kLanding{-0.47f, 0.89f, -0.77f};
    static constexpr auto kServe = ServeFlags::Player::IServB;
};

/// Player's serve on an upward swipe to the left, armed by `OnLaunchable.onLaunchable_B`.
class BallLaunchEmptyMeB : public SwipeServeLauncher<BallLaunchEmptyMeBTraits> {};
