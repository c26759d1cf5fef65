#pragma once
#include "game/player/RallyHitTrigger.h"
#include "game/rally/Thrid_Collision_Checker_P.h"

/// Rally hit trigger of the practice lessons: no opponent plane; the returned ball becomes the
/// practice ball ("PingPongBall_P").
class BatMe_Trigger_III_P : public RallyHitTrigger<BatMe_Trigger_III_P, Thrid_Collision_Checker_P> {
public:
    BatMe_Trigger_III_P();
    void onTriggerEnter(eng::Collider& other) override;
};
