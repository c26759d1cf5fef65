#pragma once
#include "engine/core/Behaviour.h"

/// On each sponsor object: once the country detection is done, removes its object in the
/// restricted countries.
class RestrictedRegions1xbet : public eng::Behaviour {
public:
    bool Once = true;
    void update() override;
    void deleteRestrictedAds();
};
