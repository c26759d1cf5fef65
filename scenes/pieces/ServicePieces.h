#pragma once
/// The services around the game: the ads manager, the sponsor's banner canvas, 3D plane and
/// confirmation, the rating prompt with its star picker, the first-launch consent canvas, the
/// support link and the scrolling message board. Each builder is self-contained: it creates
/// its objects (and the country detection or canvas toggler it needs, when the scene has none)
/// so a menu calls it from one place.
#include "engine/core/Scene.h"
#include "engine/math/Math.h"

class AskToRateUs;
namespace eng {
class Button;
class Canvas;
}  // namespace eng

namespace scenes::pieces {

/// "AdsManager" with its `AdsManager` (banner in the standard match, between-games video).
eng::GameObject* createAdsManager(eng::Scene& scene);
/// What the standard match carries of the services: the ads manager and the message board.
void createMatchServices(eng::Scene& scene);

/// "CountryDetection" with `Locating` and `CountryDetection`, unless the scene has one.
eng::GameObject* createCountryDetection(eng::Scene& scene);

/// Where the sponsor's 3D plane stands in the menu (metres, degrees about y); default: left of
/// the menu's view, facing the camera at the origin.
struct SponsorPlanePose {
    eng::Vec3 position{-2.2f, 1.6f, 4.0f};
    float yawDegrees = 0.0f;
    float width = 1.6f, height = 0.8f;
};

/// The sponsor: the banner canvas (tag "Canvas1xbetHOME"), the tappable plane (tag
/// "1xbet3dplane") and the confirmation canvas (tag "CanvasPre1xbetEntry", hidden), with the
/// country detection. Tapping the banner or the plane shows the confirmation; OK opens the
/// sponsor link, Cancel goes back. Both sponsor objects remove themselves in the restricted
/// countries. Returns the plane.
eng::GameObject* buildSponsor(eng::Scene& scene, const SponsorPlanePose& pose = {});

/// The rating prompt (hidden canvas "CanvasRateUs" with the five-star picker, submit and
/// later), with `AskToRateUs` on its own toggler, and the two triggers on `host` (the menu calls
/// `turnAskToRateUsOn` on both at its creation). Returns the prompt's `AskToRateUs`.
AskToRateUs* buildRatingPrompt(eng::Scene& scene);

/// The first-launch consent canvas (hidden; `FirstTimeDetection.consentCanvas` shows it):
/// "Accept" opts in to the advertising terms, both buttons close it. Returns its canvas.
eng::Canvas* buildConsent(eng::Scene& scene);

/// A small "Support" button that opens the support e-mail; on its own canvas unless `parent`
/// is given. Returns the button.
eng::Button* buildSupportLink(eng::Scene& scene, eng::Transform* parent = nullptr);

/// The scrolling message board along the bottom of the screen: two copies of the remote
/// message between a spawn and an end point. Returns the board's canvas object.
eng::GameObject* buildLedBoard(eng::Scene& scene);

/// What the home menu's builder keeps of its services.
struct MenuServices {
    AskToRateUs* ratingPrompt = nullptr;
    eng::Canvas* consentCanvas = nullptr;
    eng::GameObject* sponsorPlane = nullptr;
};

/// Every service piece of the home menu in one call: the ads manager with the arrival
/// interstitial, the sponsor, the rating prompt (both triggers asked when the menu starts), the
/// consent canvas, the support link on `supportParent` (or its own canvas) and the board. The
/// menu's `FirstTimeDetection.consentCanvas` is then `consentCanvas`.
MenuServices buildMenuServices(eng::Scene& scene, const SponsorPlanePose& pose = {}, eng::Transform* supportParent = nullptr);

}  // namespace scenes::pieces
