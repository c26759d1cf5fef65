#pragma once
#include "engine/core/Behaviour.h"

/// The consent button: sends the advertising terms' opt-in to the ad-mediation SDK.
class GDPRConsent : public eng::Behaviour {
public:
    GDPRConsent();
    void GDPRconsent();
};
