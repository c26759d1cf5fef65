#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Avoid_Collision_Tag_Change;
class Avoid_Collision_Layer;

/// On the ball, on creation: a practising lesson handles the net band by tag, a scene without a
/// practice manager by layers; a lesson that is not practising keeps the set-up choice.
class Avoid_Collision_Choice : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> _Practice_Manager;
    /// The two behaviours beside this one (found on the ball when left empty).
    eng::Ref<Avoid_Collision_Tag_Change> _Avoid_Collision_Tag_Change;
    eng::Ref<Avoid_Collision_Layer> _Avoid_Collision_Layer;
    void awake() override;
};
