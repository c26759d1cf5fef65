#pragma once
/// Shared body of the three third-collision checkers: compares the depth bands of the paddle
/// and of the ball every frame and orders the ball's executor to return it when they meet.
/// The variants differ only in the executor they order and two thresholds (their traits).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class BatMeLocation;

template <class Traits>
class ThirdCollisionChecker : public eng::Behaviour {
public:
    // The ball's band and side, published by the ball while it is over the player's half.
    bool betweenTwoIBs_Ball_V2 = false;
    bool _infrontofIBs_Ball_V2 = false;
    bool behindIbs_Ball_V2 = false;
    bool Right_Of_Axis_Ball_V2 = false;
    // The paddle's band and side, copied every frame from `_batMeLocation`.
    bool betweenTwoIBs_V2 = false;
    bool _infrontofIBs_V2 = false;
    bool behindIbs_V2 = false;
    bool Right_Of_Axis_V2 = false;
    /// The paddle has been behind / between the blocks.
    bool behindIbs_V2_record = false;
    bool betweenTwoIBs_V2_Record = false;
    /// The paddle left that band less than 1 s ago.
    bool behindIbs_Shadow = false;
    bool betweenTwoIBs_Shadow = false;
    /// Arming flags: one order per crossing, re-armed once the ball is over the opponent's half.
    bool _relaying = true;
    bool _relaying_ForeFront = true;
    bool _relaying_Behind = true;
    bool _can_relay = true;
    bool _can_relay_2 = true;

    /// "BatAI" and "Player_Bat", found on creation.
    eng::Ref<eng::GameObject> _BatAI;
    eng::Ref<eng::GameObject> _BatMe;
    /// The paddle holder's bands (set-up; found on "Player_Bat_Holder" when left empty).
    eng::Ref<BatMeLocation> _batMeLocation;

    void awake() override;
    void update() override;

private:
    /// Sets the executor's order on the live ball and uses the assist up.
    void fire(eng::GameObject& ball);
    /// The live ball when it is closer to the paddle than `limit`.
    eng::GameObject* ballWithin(float limit) const;
    eng::Routine Turn_behindIbs_Shadow_off_in_one();
    eng::Routine Turn_betweenTwoIbs_Shadow_off_in_one();
};
