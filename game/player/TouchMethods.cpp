/*
 * Switches the touch controls on or off as a group: the paddle input, the ball launcher outside
 * the standard match, and the button tips' image and text. A null input or launcher is logged
 * where it is needed and the remaining steps still run.
 */
#include "game/player/TouchMethods.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"

namespace touchmethods {

bool set(InputControls4StadiumV* input, eng::GameObject* launcher, bool on) {
    if (input) input->setEnabled(on);
    else eng::Log::error("touch switch: no InputControls4StadiumV referenced");
    // The standard match serves by its own launchers; lessons pause theirs with the touches.
    if (eng::SceneManager::activeSceneName() != scenes::kStandardMatch) {
        if (launcher) launcher->setActive(on);
        else eng::Log::error("touch switch: no BallLaunchEmpty referenced");
    }
    eng::GameObject* tips = eng::GameObject::findWithTag(tags::kButtonTips);
    // Missing tips are not logged; the caller just gets false.
    if (!tips) return false;
    if (auto* image = tips->getComponent<eng::Image>()) image->setEnabled(on);
    eng::Text* text = tips->getComponentInChildren<eng::Text>(true);
    if (!text) return false;
    text->setEnabled(on);
    // The result reports the tip text alone, so false can mean switched off or not found.
    return text->enabled();
}

}  // namespace touchmethods
