#pragma once
/// The one rule every advertisement obeys: it never starts while a ball is in play. Callers
/// that show an interstitial go through here; a request made during a rally waits on the
/// scene's ads manager until the ball is gone.

namespace adbreaks {

/// A live (not destroyed) ball of any rally tag is in the scene.
bool ballInPlay();

/// Shows the mediation "default" interstitial when it is ready. During a rally the request is
/// kept by the ads manager and shown when the rally ends (if still ready then); without an
/// ads manager it is dropped with a log line. Not ready: nothing, the game goes on.
void requestMediationInterstitial();

}  // namespace adbreaks
