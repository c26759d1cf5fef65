/*
 * Carries out an opponent serve for the variants: a variant asks noBallInPlay first, then hands
 * serve its landing point, plane choice and flags. serve moves the marker, switches the return
 * plane off, applies the flags and throws last. Errors are logged under the caller's name, so the
 * log shows which variant lacks its set-up.
 */
#include "game/practice/OpponentServeLauncher.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/practice/LaunchArc.h"
#include "game/opponent/OffPlaneAICol.h"

void OpponentServeLauncherBase::serve(const eng::Vec3& landing, PlaneOff planeOff, const ServeFlags& flags,
                                      std::string_view who) {
    if (eng::GameObject* spot = LandingSpot.get()) spot->transform().setPosition(landing);
    else eng::Log::error(who, ": no LandingSpot set, serving onto the landing point anyway");
    if (planeOff == PlaneOff::ByCallOnTagged) planeOffByCall(who);
    else planeOffByMessage(who);
    flags.othersCleared().apply(who);
    // Looked up only after the plane and flags have changed: without BatAIpos no ball is thrown,
    // yet those changes stay.
    eng::GameObject* reference = BatAIpos.get();
    if (!reference) {
        eng::Log::error(who, ": no BatAIpos set, launch skipped");
        return;
    }
    LaunchArc::throwFlat(gameObject(), reference->transform().position(), landing, PingPongPrefab, who);
}

bool OpponentServeLauncherBase::noBallInPlay(bool alsoPassthrough) {
    // A rally ball under its other tags (the opponent's miss, the net band) is still in play: a
    // serve now would put a second ball on the table.
    for (const char* tag : {tags::kPingPongBall, tags::kPingPongBypass, tags::kPingPongBallDub})
        if (eng::GameObject::findWithTag(tag)) return false;
    // With alsoPassthrough false the answer is true at once; otherwise a pass-through ball also
    // holds the serve back.
    return !alsoPassthrough || !eng::GameObject::findWithTag(tags::kPingPongBallPassthrough);
}

void OpponentServeLauncherBase::planeOffByMessage(std::string_view who) {
    eng::GameObject* plane = eng::GameObject::find(objects::kPlaneAI);
    if (!plane) {
        eng::Log::error(who, ": no object named \"", objects::kPlaneAI, "\" to switch off");
        return;
    }
    plane->sendMessage(messages::kOffPlaneAICol);
}

// The lookup is by tag here but by object name in planeOffByMessage, so the plane must keep both
// for all variants to find it.
void OpponentServeLauncherBase::planeOffByCall(std::string_view who) {
    eng::GameObject* plane = eng::GameObject::findWithTag(tags::kPlaneAI);
    if (!plane) {
        eng::Log::error(who, ": no object tagged \"", tags::kPlaneAI, "\" to switch off");
        return;
    }
    if (auto* off = plane->getComponent<OffPlaneAICol>()) off->offPlaneAICol();
    else eng::Log::error(who, ": \"", tags::kPlaneAI, "\" has no OffPlaneAICol");
}
