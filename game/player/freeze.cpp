/*
 * Stops and restarts game time through the global time scale. UnFreeze does not restore the scale
 * that Freeze overwrote but works it out again from the profile, so a speed changed during the
 * pause applies on resume.
 */
#include "game/player/freeze.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/profile/Player.h"

std::optional<float> freeze::timeScaleFor(int speed) {
    switch (speed) {
        case 0: return 1.0f;
        case 1: return 0.9f;
        case 2: return 0.8f;
        default: return std::nullopt;
    }
}

void freeze::Freeze() {
    eng::Time::setTimeScale(0.0f);
    eng::Log::info("called Freeze on ", name());
}

void freeze::UnFreeze() {
    const Player* profile = Player::find();
    if (!profile) {
        eng::Log::error("freeze.UnFreeze on \"", name(), "\": no profile on \"", tags::kSaving,
                        "\"; time scale left at ", eng::Time::timeScale());
        return;
    }
    // Speed 1 gives 0.9. A speed of 3 has no scale, so after Freeze the time scale stays at 0.
    if (std::optional<float> scale = timeScaleFor(profile->speed)) eng::Time::setTimeScale(*scale);
    else eng::Log::warning("freeze.UnFreeze: unknown speed ", profile->speed, "; time scale left at ", eng::Time::timeScale());
}
