/*
 * Forwards the button's press to the shared routine that opens the sponsor's site.
 */
#include "game/services/linkTo1xbet.h"

#include "game/services/SponsorLink.h"

linkTo1xbet::linkTo1xbet() { TT_OP(linkTo1xbet, linkTo1xbetOkay); }

void linkTo1xbet::linkTo1xbetOkay() { sponsorlink::openSponsorSite(); }
