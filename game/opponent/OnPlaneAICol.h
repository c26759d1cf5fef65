#pragma once
/// Switches the return plane's collider on ("onPlaneAICol"; sent by the player's returns and serve).
#include "game/opponent/PlaneColliderSwitch.h"

class OnPlaneAICol : public PlaneColliderSwitch<true> {
public:
    /// Registers "onPlaneAICol".
    OnPlaneAICol() { TT_OP(OnPlaneAICol, onPlaneAICol); }
    void onPlaneAICol() { apply("OnPlaneAICol.onPlaneAICol"); }
};
