#pragma once
#include "engine/core/Behaviour.h"

/// A button that shows the mediation "default" interstitial when one is ready.
class playInterstitialWithEnhance : public eng::Behaviour {
public:
    playInterstitialWithEnhance();
    void PlayInterstitialWithEnhance();
};
