#pragma once
/// The switch shared by `DisableTouchMethods` and `ReenableTouchMethods`.
#include "engine/core/GameObject.h"
#include "game/player/InputControls4StadiumV.h"

namespace touchmethods {

/// Enables (or disables) the paddle input; outside the standard match also activates (or
/// deactivates) the ball launcher; when "ButtonTips" exists, enables (or disables) its image and
/// the text in its children. Returns the tips text's enabled state afterwards (false without one).
bool set(InputControls4StadiumV* input, eng::GameObject* launcher, bool on);

}  // namespace touchmethods
