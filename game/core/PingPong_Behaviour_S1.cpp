/*
 * Serves the ball in two steps: an acquire method places a tagged aim object at a fixed point and
 * stores it in one of two fields, and a launch method fires through whatever that field holds.
 * Plain and Ext aims share the same field per side, so the latest acquire decides where the next
 * launch goes, whichever launch variant is called. Acquire must therefore come first, and its
 * variant should match the launch.
 */
#include "game/core/PingPong_Behaviour_S1.h"

#include "game/camera/AutoCam.h"
#include "game/core/CourtFrame.h"
#include "game/core/Names.h"
#include "game/core/ShotSolver.h"

namespace {
constexpr float kY = court::kServeAimY;
// Only the value stored in LaunchAngle; the launch itself takes the matching tangent from
// ShotSolver.
constexpr float kMSAngle = 30.0f;
}  // namespace

PingPong_Behaviour_S1::PingPong_Behaviour_S1() {
    TT_OP(PingPong_Behaviour_S1, AcquireTargetAIS_A);
    TT_OP(PingPong_Behaviour_S1, AcquireTargetAIS_B);
    TT_OP(PingPong_Behaviour_S1, AcquireTargetAIS_C);
    TT_OP(PingPong_Behaviour_S1, AcquireTargetAISExt_A);
    TT_OP(PingPong_Behaviour_S1, AcquireTargetAISExt_B);
    TT_OP(PingPong_Behaviour_S1, AcquireTargetAISExt_C);
    TT_OP(PingPong_Behaviour_S1, AcquireTargetMS);
    TT_OP(PingPong_Behaviour_S1, AcquireTargetMSB);
    TT_OP(PingPong_Behaviour_S1, AcquireTargetMSExt);
    TT_OP(PingPong_Behaviour_S1, AcquireTargetMSExtB);
    TT_OP(PingPong_Behaviour_S1, LaunchToAIS);
    TT_OP(PingPong_Behaviour_S1, LaunchToAISExt);
    TT_OP(PingPong_Behaviour_S1, LaunchToMS);
    TT_OP(PingPong_Behaviour_S1, LaunchToMSB);
    TT_OP(PingPong_Behaviour_S1, LaunchToMSExt);
    TT_OP(PingPong_Behaviour_S1, LaunchToMSExtB);
}

// Common path of all acquire methods: find the object, store it for the launch, place it, and for
// some aims pass the point to the camera.
void PingPong_Behaviour_S1::acquire(const ServeAim& a) {
    // The result is stored before the null check, so a failed lookup empties the field rather than
    // leaving an older aim in it. The next launch then falls back to a lookup by tag.
    eng::GameObject* go = findTagged(a.tag, a.op);
    (a.towardsOpponent ? serveTargetAIS : serveTargetMS) = go;
    if (!go) return;
    placeAim(go, a.point);
    // Aims that skip the camera leave its anticipated position at the last point it was told.
    if (!a.tellCamera) return;
    if (eng::GameObject* cam = findTagged(tags::kCameraHolder, a.op)) {
        if (auto* autoCam = cam->getComponent<AutoCam>()) autoCam->_AnticipatedMSPos = a.point;
    }
}

void PingPong_Behaviour_S1::AcquireTargetAIS_A() {
    acquire({tags::kServeTargetAIS, {0.4f, kY, 0.8f}, true, false, "PingPong_Behaviour_S1.AcquireTargetAIS_A"});
}
void PingPong_Behaviour_S1::AcquireTargetAIS_B() {
    acquire({tags::kServeTargetAIS, {0.11f, kY, 0.74f}, true, false, "PingPong_Behaviour_S1.AcquireTargetAIS_B"});
}
void PingPong_Behaviour_S1::AcquireTargetAIS_C() {
    acquire({tags::kServeTargetAIS, {-0.11f, kY, 0.74f}, true, false, "PingPong_Behaviour_S1.AcquireTargetAIS_C"});
}
void PingPong_Behaviour_S1::AcquireTargetAISExt_A() {
    // Ext aims use their own tagged object but still land in serveTargetAIS, replacing a plain aim
    // acquired earlier.
    acquire({tags::kServeTargetAISExt, {0.51f, 0.7f, 3.41f}, true, false, "PingPong_Behaviour_S1.AcquireTargetAISExt_A"});
}
void PingPong_Behaviour_S1::AcquireTargetAISExt_B() {
    acquire({tags::kServeTargetAISExt, {2.05f, 0.7f, 3.41f}, true, false, "PingPong_Behaviour_S1.AcquireTargetAISExt_B"});
}
void PingPong_Behaviour_S1::AcquireTargetAISExt_C() {
    acquire({tags::kServeTargetAISExt, {-2.05f, 0.7f, 3.41f}, true, false, "PingPong_Behaviour_S1.AcquireTargetAISExt_C"});
}
void PingPong_Behaviour_S1::AcquireTargetMS() {
    // The two plain aims on the player's side are the ones that inform the camera; the Ext aims
    // below do not.
    acquire({tags::kServeTargetMS, {0.0f, kY, -1.2f}, false, true, "PingPong_Behaviour_S1.AcquireTargetMS"});
}
void PingPong_Behaviour_S1::AcquireTargetMSB() {
    acquire({tags::kServeTargetMS, {-0.3f, kY, -1.19f}, false, true, "PingPong_Behaviour_S1.AcquireTargetMSB"});
}
void PingPong_Behaviour_S1::AcquireTargetMSExt() {
    acquire({tags::kServeTargetMSExt, {0.1f, 0.5f, -3.8f}, false, false, "PingPong_Behaviour_S1.AcquireTargetMSExt"});
}
void PingPong_Behaviour_S1::AcquireTargetMSExtB() {
    acquire({tags::kServeTargetMSExt, {-0.85f, 0.3f, -3.8f}, false, false, "PingPong_Behaviour_S1.AcquireTargetMSExtB"});
}

// Takes the tangent of the elevation, not degrees, so callers must convert first or use a
// ShotSolver constant.
void PingPong_Behaviour_S1::launchTo(eng::Ref<eng::GameObject>& field, const char* fallbackTag, float tanTheta,
                                     std::string_view op) {
    // A launch without a preceding aim uses the plain serve aim object as it stands.
    if (!field) field = findTagged(fallbackTag, op);
    launchAngled(field.get(), tanTheta, op);
}

void PingPong_Behaviour_S1::LaunchToAIS() {
    // Converted at each call because LaunchAngle can change: it starts at 20, but after LaunchToMS
    // has run this serve goes out at 30.
    launchTo(serveTargetAIS, tags::kServeTargetAIS, ShotSolver::tanOfDegrees(LaunchAngle),
             "PingPong_Behaviour_S1.LaunchToAIS");
}
void PingPong_Behaviour_S1::LaunchToAISExt() {
    // With no aim acquired, the fallback is the plain serve object, not the Ext one.
    launchTo(serveTargetAIS, tags::kServeTargetAIS, ShotSolver::kTan30, "PingPong_Behaviour_S1.LaunchToAISExt");
}
void PingPong_Behaviour_S1::LaunchToMS() {
    // This write does not affect the present launch, which uses kTan30; it changes the angle of
    // later LaunchToAIS calls.
    LaunchAngle = kMSAngle;
    launchTo(serveTargetMS, tags::kServeTargetMS, ShotSolver::kTan30, "PingPong_Behaviour_S1.LaunchToMS");
}
void PingPong_Behaviour_S1::LaunchToMSB() {
    launchTo(serveTargetMS, tags::kServeTargetMS, ShotSolver::kTan35, "PingPong_Behaviour_S1.LaunchToMSB");
}
void PingPong_Behaviour_S1::LaunchToMSExt() {
    launchTo(serveTargetMS, tags::kServeTargetMS, ShotSolver::kTan25, "PingPong_Behaviour_S1.LaunchToMSExt");
}
void PingPong_Behaviour_S1::LaunchToMSExtB() {
    launchTo(serveTargetMS, tags::kServeTargetMS, ShotSolver::kTan30, "PingPong_Behaviour_S1.LaunchToMSExtB");
}
