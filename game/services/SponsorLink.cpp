/*
 * Opens the sponsor's site through one of two link settings, chosen by the country code that
 * Locating holds.
 */
#include "game/services/SponsorLink.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "game/services/CountryCode.h"
#include "game/services/Locating.h"
#include "game/services/ServiceLinks.h"

namespace sponsorlink {

void openSponsorSite() {
    const Locating* detection = Locating::find();
    // With no Locating, or while its code is still empty, the worldwide link is used.
    const bool indiaTurkey = detection && countrycode::isIndiaOrTurkey(detection->textCountryCode);
    eng::Log::info(indiaTurkey ? "Going IN Site" : "Going Worldwide Site");
    servicelinks::openLinkSetting(indiaTurkey ? eng::Settings::kSponsorLinkIndiaTurkey : eng::Settings::kSponsorLinkWorldwide,
                                  "Sponsor link");
}

}  // namespace sponsorlink
