#pragma once
/// Shared body of the paddle's hit sounds: on the live ball's entry, while enabled, play the
/// object's audio source once for each condition that holds.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/player/BatMeLocation.h"

class HitSound : public eng::Behaviour {
public:
    /// The audio source on the same object, taken on creation.
    eng::Ref<eng::AudioSource> PongSound;
    /// The paddle holder's location bands (set-up).
    eng::Ref<BatMeLocation> _BatMeLocation;

    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;

protected:
    /// How many times to play for this contact (0, 1 or 2).
    virtual int plays() const = 0;
    bool notAtFront() const { return !_BatMeLocation || !_BatMeLocation->batMeAtFront; }
    template <class Trigger> bool allowed() const {
        const Trigger* t = getComponent<Trigger>();
        return t && t->isAllowedToTrigger;
    }
};
