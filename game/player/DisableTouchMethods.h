#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/player/InputControls4StadiumV.h"

/// Button and animation switch: turns the player's touch input and the tips off; outside
/// the standard match also the lesson's ball launcher.
class DisableTouchMethods : public eng::Behaviour {
public:
    /// The paddle input and the lesson's ball launcher (set-up).
    eng::Ref<InputControls4StadiumV> _InputControls4StadiumV;
    eng::Ref<eng::GameObject> BallLaunchEmpty;

    DisableTouchMethods();
    void disableTouchMethods();
};
