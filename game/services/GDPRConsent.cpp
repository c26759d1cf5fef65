/*
 * Passes an opt-in of true to the ad mediation service when GDPRconsent is called.
 */
#include "game/services/GDPRConsent.h"

#include "engine/core/Log.h"
#include "engine/services/AdMediation.h"

GDPRConsent::GDPRConsent() { TT_OP(GDPRConsent, GDPRconsent); }

void GDPRConsent::GDPRconsent() {
    eng::AdMediation::get().setServiceTermsOptIn(true);
    eng::Log::info("Consented to GDPR Opt In");
}
