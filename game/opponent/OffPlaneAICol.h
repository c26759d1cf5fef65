#pragma once
/// Switches the return plane's collider off ("offPlaneAICol"; sent by the opponent's serve launchers and the miss rule).
#include "game/opponent/PlaneColliderSwitch.h"

class OffPlaneAICol : public PlaneColliderSwitch<false> {
public:
    /// Registers "offPlaneAICol".
    OffPlaneAICol() { TT_OP(OffPlaneAICol, offPlaneAICol); }
    void offPlaneAICol() { apply("OffPlaneAICol.offPlaneAICol"); }
};
