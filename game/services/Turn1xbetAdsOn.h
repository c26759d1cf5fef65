#pragma once
#include "engine/core/Behaviour.h"

/// On creation enables the canvas it sits on.
class Turn1xbetAdsOn : public eng::Behaviour {
public:
    void awake() override;
};
