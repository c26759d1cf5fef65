#pragma once
/// Left-handed play (the "leftHanded" setting) shows the paddle held in the left hand: fingers
/// on the paddle and a forearm reaching back to the player's left shoulder (`PaddleHand`). With
/// the setting off nothing is added. Called by `createPlayerPaddle`, so every scene with the
/// player's paddle gets it.
#include "engine/core/Scene.h"

namespace scenes::pieces {

/// Names of the two objects, when left-handed play is on.
inline constexpr const char* kPaddleFingersObject = "PlayerFingers";
inline constexpr const char* kPaddleForearmObject = "PlayerForearm";

void createHoldingHand(eng::Scene& scene, eng::GameObject& paddle);

}  // namespace scenes::pieces
