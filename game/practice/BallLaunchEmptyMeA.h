#pragma once
#include "game/practice/SwipeServeLauncher.h"

struct BallLaunchEmptyMeATraits {
    static constexpr const char* kName = "BallLaunchEmptyMeA";
    static constexpr bool kSwipeRight = true;
    static constexpr eng::Vec3 kLanding{-0.09f, 0.89f, -0.77f};
    static constexpr auto kServe = ServeFlags::Player::IServA;
};

/// Player's serve on an upward swipe to the right, armed by `OnLaunchable.onLaunchable`.
class BallLaunchEmptyMeA : public SwipeServeLauncher<BallLaunchEmptyMeATraits> {};
