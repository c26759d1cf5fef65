#pragma once
#include "engine/core/Behaviour.h"

/// A returned ball no longer triggers the serve's bounce shots: both serve cubes are disarmed.
class BatMe_Gen_Trigger : public eng::Behaviour {
public:
    void onTriggerEnter(eng::Collider& other) override;
};
