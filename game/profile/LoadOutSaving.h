#pragma once
#include "engine/core/Behaviour.h"

/// Loads the profile of the "Saving" object again on its own creation, so a behaviour set up
/// after the profile holder sees the stored values. Our builds always run as on a device, so the
/// reload always happens.
class LoadOutSaving : public eng::Behaviour {
public:
    void awake() override;
};
