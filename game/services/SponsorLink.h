#pragma once
/// The sponsor's site by the detected country: the India/Turkey link for "IN" and "TR"
/// (exactly), the worldwide link otherwise, also without a code.
namespace sponsorlink {
void openSponsorSite();
}
