#pragma once
#include "game/player/RallyHitTrigger.h"
#include "game/rally/Thrid_Collision_Checker.h"

/// Rally hit trigger that the rally and lob switches turn on and off. One return in five is
/// drawn as an opponent miss: the plane is switched off for 1 s and the ball scores no point
/// until 3 s have passed, after which its floor contact counts again.
class BatMe_Trigger_III_WL : public RallyHitTrigger<BatMe_Trigger_III_WL, Thrid_Collision_Checker> {
public:
    eng::Ref<eng::GameObject> PlaneAI;
    /// The last miss draw, 0..4; 2 is a miss.
    int _RNG = 0;
    int _Myscore = 0;

    static constexpr int kMissDraws = 5;
    static constexpr int kMissValue = 2;

    BatMe_Trigger_III_WL();
    void onTriggerEnter(eng::Collider& other) override;

private:
    eng::Routine turnOnPlaneAIAgain();
    eng::Routine turnOnAIScoringGreenLightAgain(eng::Ref<eng::Collider> ballCollider);
};
