#pragma once
#include "engine/core/Behaviour.h"

/// Relay volume of the set-up: re-arms the between-band assist of the base checker when the
/// live ball enters it.
class Turn_On_Relaying_Again : public eng::Behaviour {
public:
    void onTriggerEnter(eng::Collider& other) override;
};
