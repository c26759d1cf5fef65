#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

/// A practice target's chime when the practice ball enters it.
class greenTargetSound : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> _thisAS;

    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;
};
