#pragma once
/// Shared body of `BallLaunchEmptyMeA` and `BallLaunchEmptyMeB`: every frame read the swipes,
/// then `serviceShot()`; one swipe direction, one landing point and one serve placement each.
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Names.h"
#include "game/practice/PlayerServeLauncher.h"

template <class Traits>
class SwipeServeLauncher : public PlayerServeLauncher {
public:
    void update() override {
        if (findControls(Traits::kName)) readSwipes();
        serviceShot();
    }

    /// Serves when armed and swiped: paddle's box collider off, return plane on, throw.
    void serviceShot() {
        const bool swiped = Traits::kSwipeRight ? swipeRight : swipeLeft;
        if (!swiped || !launchable) return;
        eng::GameObject* bat = eng::GameObject::findWithTag(tags::kPlayerBat);
        if (auto* box = bat ? bat->getComponent<eng::BoxCollider>() : nullptr) box->setEnabled(false);
        else eng::Log::error(Traits::kName, ": no box collider on \"", tags::kPlayerBat, "\" to switch off");
        planeOn(Traits::kName);
        serveOnto(Traits::kLanding, Traits::kServe, Traits::kName);
    }
};
