#pragma once
#include "engine/core/Behaviour.h"

/// Switches the paddle's box collider back on (the player's serve launchers switch it off)
/// when a live ball enters this trigger volume, or when its operation "onBatMeCol" is called.
class onBatMeCol : public eng::Behaviour {
public:
    /// The operation's name; the member cannot share the class's name.
    static constexpr const char* kOp = "onBatMeCol";

    onBatMeCol();
    void onTriggerEnter(eng::Collider& other) override;
    /// Enables the box collider of "Player_Bat" (the operation "onBatMeCol").
    void enableBatCollider();
};
