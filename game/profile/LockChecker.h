#pragma once
#include "engine/core/Behaviour.h"
#include "game/profile/PaddleBttn.h"
#include "game/profile/Player.h"
#include "game/profile/ShopCatalogue.h"

/// The body of the five lock checkers: `LockCheck` reloads the profile and marks the paddle's
/// button `Locked` unless the paddle is owned. `Traits::kPaddle` is the paddle's id.
template <class Traits> class LockChecker : public eng::Behaviour {
public:
    eng::Ref<PaddleBttn> LockBool;

    LockChecker() { op("LockCheck", &LockChecker::LockCheck); }

    /// The list is shown with the scene: read ownership once every awake has run.
    void start() override { LockCheck(); }

    void LockCheck() {
        Player* profile = Player::find();
        PaddleBttn* button = LockBool.get();
        if (!profile || !button) return;
        profile->LoadPlayer();
        button->Locked = !shopcatalogue::owns(*profile, Traits::kPaddle);
    }
};

template <int Id> struct LockCheckerTraits {
    static constexpr int kPaddle = Id;
};
