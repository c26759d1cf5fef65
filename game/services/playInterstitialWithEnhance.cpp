/*
 * Hands the button's press to the shared ad-break code, which makes the request for the
 * interstitial.
 */
#include "game/services/playInterstitialWithEnhance.h"

#include "game/services/AdBreaks.h"

playInterstitialWithEnhance::playInterstitialWithEnhance() { TT_OP(playInterstitialWithEnhance, PlayInterstitialWithEnhance); }

void playInterstitialWithEnhance::PlayInterstitialWithEnhance() { adbreaks::requestMediationInterstitial(); }
