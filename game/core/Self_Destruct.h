#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// On the ball: touching the floor ends the rally. In match and legend scenes the side over
/// whose half the ball fell loses the point.
class Self_Destruct : public eng::Behaviour {
public:
    /// Set on a new ball; cleared once the rally has ended, so the ball is processed once.
    bool greenLight = true;
    /// Objects tagged "HitCountDisplay", "PlayOutManager" and "BallNullManager", found on creation.
    eng::Ref<eng::GameObject> _HitCounterScriptHolder;
    eng::Ref<eng::GameObject> _Empty_Play_Out_Manager;
    eng::Ref<eng::GameObject> _Empty_Ball_Null_Manager;

    void awake() override;
    void onCollisionEnter(const eng::Collision& collision) override;
    /// The floor contact's ending: the point against the side over whose half the ball is, the
    /// rally's end and the ball's removal (once, while `greenLight`).
    void endAsOnTheFloor();
};
