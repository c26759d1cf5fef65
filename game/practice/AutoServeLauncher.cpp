/*
 * Holds the two steps that the automatic serves share. aim keeps the target as the position of the
 * LandingSpot object and throwServe reads it back from there, so moving that object in between
 * moves the target.
 */
#include "game/practice/AutoServeLauncher.h"

#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/practice/LaunchArc.h"

bool AutoServeLauncher::noLiveBall() { return eng::GameObject::findWithTag(tags::kPingPongBall) == nullptr; }

void AutoServeLauncher::aim(const eng::Vec3& point, std::string_view who) {
    if (eng::GameObject* spot = LandingSpot.get()) spot->transform().setPosition(point);
    else eng::Log::error(who, ": no LandingSpot set");
    // Set even when LandingSpot is missing; the next throwServe then logs the error, skips the
    // launch and clears it.
    _targetReady = true;
}

void AutoServeLauncher::throwServe(std::string_view who) {
    _targetReady = false;
    eng::GameObject* spot = LandingSpot.get();
    eng::GameObject* reference = BatAIpos.get();
    if (!spot || !reference) {
        eng::Log::error(who, ": no LandingSpot or BatAIpos set, launch skipped");
        return;
    }
    LaunchArc::throwFlat(gameObject(), reference->transform().position(), spot->transform().position(),
                         PingPongPrefab, who);
}
