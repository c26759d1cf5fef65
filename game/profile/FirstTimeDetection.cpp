/*
 * Reads the profile's launch count once and takes one of two paths: 0 enables the consent canvas,
 * a higher count sends the menu object its message. A negative count does neither.
 */
#include "game/profile/FirstTimeDetection.h"

#include "engine/core/Log.h"
#include "game/profile/Player.h"

void FirstTimeDetection::start() {
    Player* player = Player::find();
    if (!player) {
        eng::Log::error("FirstTimeDetection: no profile holder \"Saving\" in the scene");
        return;
    }
    // Only read here; `Logging::increaseLogCount` is what raises the count.
    noLog = player->firstTime;
    if (noLog == 0) {
        eng::Log::info("First Log In, pop up consent form");
        if (eng::Component* canvas = consentCanvas.get()) canvas->setEnabled(true);
        else eng::Log::error("FirstTimeDetection: no consent canvas set up");
    } else if (noLog > 0) {
        if (eng::GameObject* target = enableRayCastObject.get()) target->sendMessage("checkRayCast");
        else eng::Log::error("FirstTimeDetection: no EnableRayCast object set up");
    }
}
