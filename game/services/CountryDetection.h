#pragma once
#include "engine/core/Behaviour.h"

/// On creation writes the device's country code (setting or locale) to the log.
class CountryDetection : public eng::Behaviour {
public:
    void awake() override;
};
