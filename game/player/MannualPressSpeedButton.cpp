/*
 * Replays the saved speed choice as a button click, so the button's own listeners do the work. It
 * acts only in a practice scene or the start menu, and needs the profile to be loaded first.
 */
#include "game/player/MannualPressSpeedButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/profile/Player.h"

void MannualPressSpeedButton::start() {
    eng::Log::info("this game obj is:", name());
    const What_Scene_Is_This* marker = What_Scene_Is_This::find();
    // A scene without a marker counts as no practice scene.
    const bool practice = marker && marker->Practice_Scene;
    const bool homeMenu = eng::SceneManager::activeSceneName() == scenes::kStartMenu;
    if (!practice && !homeMenu) return;
    const Player* profile = Player::find();
    if (!profile) {
        eng::Log::error("MannualPressSpeedButton: no profile on \"", tags::kSaving, "\"; no speed button pressed");
        return;
    }
    if (homeMenu) eng::Log::info("saved speed is ", profile->speed);
    clickFor(profile->speed);
}

void MannualPressSpeedButton::clickFor(int speed) {
    eng::Button* button = speed == 0 ? Button100.get() : speed == 1 ? Button80.get() : speed == 2 ? Button60.get() : nullptr;
    // An unknown speed such as 3 is a data problem and only warns, while a valid speed whose
    // button is not set up is an error, so the range is tested before the null button.
    if (speed < 0 || speed > 2) {
        eng::Log::warning("MannualPressSpeedButton: unknown speed ", speed, "; no button pressed");
        return;
    }
    if (!button) {
        eng::Log::error("MannualPressSpeedButton on \"", name(), "\": no button for speed ", speed);
        return;
    }
    button->onClick.invoke();
}
