/*
 * Plays the opponent's return: an acquire method draws a point from a table, places the aim object
 * there and shares the point with the camera and sometimes the opponent's paddle. LaunchToMS then
 * reads the trigger plane's flags, turns them into an elevation and launches through the aim.
 * Point and angle are chosen independently, so acquire must run before launch to get a fresh
 * point.
 */
#include "game/core/PingPong_Behaviour_T.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/camera/AutoCam.h"
#include "game/core/CourtFrame.h"
#include "game/core/Names.h"
#include "game/player/PlayerBehaviourDetector.h"

using eng::Vec3;

namespace {
constexpr float kY = court::kAimYPlayerHalf;
constexpr float kLowY = court::kAimYPlayerHalfLowBackhand;

constexpr std::array<Vec3, 7> kDefaultPoints = {{
    {0.6f, kY, -1.2f}, {0.3f, kY, -1.3f}, {0.0f, kY, -1.2f}, {-0.2f, kY, -1.3f},
    {0.511f, kY, -1.0f}, {-0.55f, kY, -1.0f}, {-0.6f, kLowY, -0.95f},
}};
// The first seven entries repeat kDefaultPoints; the other seven keep the same x values but lie
// nearer z = 0, for example (0.6, -1.2) becomes (0.6, -0.8) in x and z.
constexpr std::array<Vec3, 14> kVariesPoints = {{
    {0.6f, kY, -1.2f}, {0.3f, kY, -1.3f}, {0.0f, kY, -1.2f}, {-0.2f, kY, -1.3f},
    {0.511f, kY, -1.0f}, {-0.55f, kY, -1.0f}, {-0.6f, kLowY, -0.95f},
    {0.6f, kY, -0.8f}, {0.3f, kY, -0.8f}, {0.0f, kY, -0.8f}, {-0.2f, kY, -0.82f},
    {0.511f, kY, -0.81f}, {-0.55f, kY, -0.79f}, {-0.6f, kLowY, -0.85f},
}};
constexpr std::array<Vec3, 4> kForehandPoints = {{
    {0.6f, kY, -1.2f}, {0.4f, kY, -1.3f}, {0.5f, kY, -1.1f}, {0.5f, kY, -1.0f},
}};
// Mirror of kForehandPoints, with the sign of x reversed.
constexpr std::array<Vec3, 4> kBackhandPoints = {{
    {-0.6f, kY, -1.2f}, {-0.4f, kY, -1.3f}, {-0.5f, kY, -1.1f}, {-0.5f, kY, -1.0f},
}};

// Angles of the opponent's return, degrees.
constexpr float kLowBallAngle = 30.0f;
constexpr float kMidBallAngle = 20.0f;
constexpr float kTopSpinAngle = 12.0f;
constexpr float kForehandFlatAngle = 5.0f;
constexpr float kBackhandFlatAngle = 6.0f;
constexpr float kVornBackhandFlatAngle = 8.0f;
constexpr float kDefaultAngle = 14.0f;
constexpr float kLobAngle = 20.0f;  // one return in six for Lustro and Brisko
constexpr int kLobOdds = 6;
}  // namespace

PingPong_Behaviour_T::PingPong_Behaviour_T() {
    TT_OP(PingPong_Behaviour_T, AcquireTargetMS);
    TT_OP(PingPong_Behaviour_T, AcquireTargetMS_Varies);
    TT_OP(PingPong_Behaviour_T, AcquireTargetMS_FH);
    TT_OP(PingPong_Behaviour_T, AcquireTargetMS_BH);
    TT_OP(PingPong_Behaviour_T, LaunchToMS);
}

void PingPong_Behaviour_T::aimFromTable(std::span<const Vec3> points, bool tellPaddle, std::string_view op) {
    eng::GameObject* aim = findTagged(tags::kTargetMS, op);
    // Stored even when null, so a failed lookup also clears the previous aim.
    targetMS = aim;
    if (!aim) return;
    // Drawn once and kept, so the aim object, the camera and the paddle all get the same point.
    const Vec3 p = pickOne(points);
    placeAim(aim, p);
    if (eng::GameObject* cam = findTagged(tags::kCameraHolder, op)) {
        if (auto* autoCam = cam->getComponent<AutoCam>()) autoCam->_AnticipatedMSPos = p;
    }
    // The forehand and backhand tables stop here, leaving the paddle's anticipated position and
    // both paddle fields as they were.
    if (!tellPaddle) return;
    BatAI = findTagged(tags::kBatAI, op);
    _BatFollowsBall = BatAI ? BatAI->getComponent<BatFollowsBall>() : nullptr;
    if (_BatFollowsBall) _BatFollowsBall->AnticipatedPosMS = p;
}

void PingPong_Behaviour_T::AcquireTargetMS() {
    aimFromTable(kDefaultPoints, true, "PingPong_Behaviour_T.AcquireTargetMS");
}
void PingPong_Behaviour_T::AcquireTargetMS_Varies() {
    aimFromTable(kVariesPoints, true, "PingPong_Behaviour_T.AcquireTargetMS_Varies");
}
void PingPong_Behaviour_T::AcquireTargetMS_FH() {
    aimFromTable(kForehandPoints, false, "PingPong_Behaviour_T.AcquireTargetMS_FH");
}
void PingPong_Behaviour_T::AcquireTargetMS_BH() {
    aimFromTable(kBackhandPoints, false, "PingPong_Behaviour_T.AcquireTargetMS_BH");
}

// The order of the checks is the priority: ball height beats stroke side, and FH beats BH. A low
// ball with FH and topspin gives 30, not 12; a flat BH gives 8 with Vorn and 6 without.
float PingPong_Behaviour_T::returnAngleFor(const PlaneAI_Trigger_III& plane, bool topSpin) {
    if (plane.incomingBallLow) return kLowBallAngle;
    if (plane.incomingBallMidheight) return kMidBallAngle;
    if (plane.FH) return topSpin ? kTopSpinAngle : kForehandFlatAngle;
    if (plane.BH) {
        if (topSpin) return kTopSpinAngle;
        return plane.Vorn ? kVornBackhandFlatAngle : kBackhandFlatAngle;
    }
    // Reached only when height and stroke flags are all unset, so the lob never replaces a
    // forehand or backhand angle.
    if (plane.Lustro || plane.Brisko) return eng::Random::range(0, kLobOdds) == 1 ? kLobAngle : kDefaultAngle;
    return kDefaultAngle;
}

// A missing detector object or component counts as no topspin, which selects the flat angles.
bool PingPong_Behaviour_T::playerTopSpin(std::string_view op) const {
    eng::GameObject* det = findTagged(tags::kPlayerBehaviourDetector, op);
    auto* detector = det ? det->getComponent<PlayerBehaviourDetector>() : nullptr;
    return detector && detector->TopSpin;
}

void PingPong_Behaviour_T::LaunchToMS() {
    constexpr std::string_view op = "PingPong_Behaviour_T.LaunchToMS";
    PlaneAI = findTagged(tags::kPlaneAI, op);
    planeAI_Trigger_III = PlaneAI ? PlaneAI->getComponent<PlaneAI_Trigger_III>() : nullptr;
    // Without a plane component this block is skipped, and the launch uses the LaunchAngle left by
    // the previous call.
    if (PlaneAI_Trigger_III* plane = planeAI_Trigger_III.get()) {
        // Kept as members, so these copies hold the flags of the latest launch that found a plane.
        incomingBallLowS2 = plane->incomingBallLow;
        incomingBallMidheightS2 = plane->incomingBallMidheight;
        // Topspin only matters for the forehand and backhand choices.
        bool topSpin = false;
        // Checking the stroke first avoids looking up the detector when its answer could not
        // matter.
        if (plane->FH || plane->BH) topSpin = playerTopSpin(op);
        LaunchAngle = returnAngleFor(*plane, topSpin);
    } else if (PlaneAI) {
        eng::Log::error(op, ": \"", tags::kPlaneAI, "\" has no PlaneAI_Trigger_III, angle kept at ", LaunchAngle);
    }
    // After a failed or absent acquire, this uses the aim object at its present position without
    // drawing a point.
    if (!targetMS) targetMS = findTagged(tags::kTargetMS, op);
    launchAngledDegrees(targetMS.get(), LaunchAngle, op);
}
