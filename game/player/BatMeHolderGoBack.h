#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Puts the paddle holder out of play, behind the player, when an animation or button asks.
class BatMeHolderGoBack : public eng::Behaviour {
public:
    static constexpr eng::Vec3 kParked{0.0f, 0.0f, -5.0f};

    BatMeHolderGoBack();
    /// Finds "Player_Bat_Holder".
    void awake() override;
    void batMeHolderGoBack();

private:
    eng::Ref<eng::GameObject> holder_;
};
