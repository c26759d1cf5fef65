/*
 * Runs the player's match serve from swipe to throw. Each frame update reads swipes while detect
 * is set, then serviceShot pairs the swipe with the holder's side and gives serveCase the landing
 * point and serve type. serveCase stops the swipe reading, switches the hit volumes off, moves the
 * launcher and throws. Of what offAllCollision switches off, this class brings back only the block
 * manager.
 */
#include "game/practice/BallLaunchEmptyMeC.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/rally/NetBand.h"

namespace {
constexpr const char* kName = "BallLaunchEmptyMeC";
constexpr float kInvisibleManagerBack = 0.7f;
}  // namespace

BallLaunchEmptyMeC::BallLaunchEmptyMeC() {
    TT_OP(BallLaunchEmptyMeC, offAllCollision);
    TT_OP(BallLaunchEmptyMeC, BatInvisibleScriptEnabled);
}

void BallLaunchEmptyMeC::start() {
    BatMe = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
    eng::GameObject* checkers = eng::GameObject::findWithTag(tags::kThirdCollisionChecker);
    if (!checkers) {
        eng::Log::error(kName, ": no object tagged \"", tags::kThirdCollisionChecker, "\"");
        return;
    }
    _3rdCheck = checkers->getComponent<Thrid_Collision_Checker>();
    _3rdCheckP = checkers->getComponent<Thrid_Collision_Checker_P>();
    _3rdCheckWL = checkers->getComponent<Thrid_Collision_Checker_WL>();
}

void BallLaunchEmptyMeC::update() {
    if (detect && findControls(kName)) readSwipes();
    // Runs even with detect off, so a swipe flag that is still set serves as soon as launchable is
    // true.
    serviceShot();
}

void BallLaunchEmptyMeC::serviceShot() {
    if (!launchable || !(swipeLeft || swipeRight)) return;
    eng::GameObject* holder = BatMe.get();
    // The reference from start can be empty, for instance if the holder did not exist yet, so it
    // is looked up again before giving up.
    if (!holder) holder = (BatMe = eng::GameObject::findWithTag(tags::kPlayerBatHolder)).get();
    if (!holder) {
        eng::Log::error(kName, ": no paddle holder, cannot tell the serving side");
        return;
    }
    // With the holder at x -0.2, a left swipe lands at x -0.47 and a right swipe at -0.09; at x
    // 0.2 they land at -0.09 and 0.47. An x of exactly 0 counts as the right side.
    const bool leftSide = holder->transform().position().x < 0.0f;
    // Each case tests launchable again, so once a serve has cleared it, a second swipe flag cannot
    // serve in the same frame.
    if (swipeLeft && leftSide && launchable) serveCase(swipeLeft, kLeftSide, kLandingBackhand, ServeFlags::Player::IServB);
    if (swipeRight && leftSide && launchable) serveCase(swipeRight, kLeftSide, kLandingMiddle, ServeFlags::Player::IServA);
    if (swipeLeft && !leftSide && launchable) serveCase(swipeLeft, kRightSide, kLandingMiddle, ServeFlags::Player::IServB);
    if (swipeRight && !leftSide && launchable)
        serveCase(swipeRight, kRightSide, kLandingForehand, ServeFlags::Player::IServC);
}

void BallLaunchEmptyMeC::serveCase(bool& swipe, const eng::Vec3& side, const eng::Vec3& landing,
                                   ServeFlags::Player serve) {
    detect = false;
    // A reference to the member that matched, so only that direction's flag is cleared.
    swipe = false;
    offAllCollision();
    planeOn(kName);
    transform().setPosition(side);
    serveOnto(landing, serve, kName);
    eng::GameObject* talk = eng::GameObject::findWithTag(tags::kServiceTalk);
    if (auto* text = talk ? talk->getComponent<eng::Text>() : nullptr) text->setText(" ");
    else eng::Log::error(kName, ": no text tagged \"", tags::kServiceTalk, "\"");
}

void BallLaunchEmptyMeC::offAllCollision() {
    if (auto* manager = _BatInvisibleManagerScript.get()) manager->setEnabled(false);
    for (int layer : netband::kHitLayers) eng::Physics::ignoreLayerCollision(layers::kBall, layer, true);
    if (auto* c = _3rdCheck.get()) c->setEnabled(false);
    if (auto* c = _3rdCheckP.get()) c->setEnabled(false);
    if (auto* c = _3rdCheckWL.get()) c->setEnabled(false);
    // The method is called by name, so renaming it means changing this string as well.
    invoke("BatInvisibleScriptEnabled", kInvisibleManagerBack);
}

void BallLaunchEmptyMeC::BatInvisibleScriptEnabled() {
    if (auto* manager = _BatInvisibleManagerScript.get()) manager->setEnabled(true);
}
