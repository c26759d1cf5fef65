/*
 * Turns the back key into a press of the button on the same object, with extra conditions in
 * practice scenes. The key test comes first, so frames without a press do no lookups.
 */
#include "game/ui/MobileBackBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/ui/BackKey.h"

void MobileBackBtn::update() {
    if (!backkey::wentDown()) return;
    eng::Button* button = getComponent<eng::Button>();
    const What_Scene_Is_This* kind = What_Scene_Is_This::find();
    if (kind && kind->Practice_Scene) {
        if (!button || !button->interactable()) return;
        const eng::GameObject* settings = eng::GameObject::find(objects::kSettingsCanvas);
        const eng::Canvas* canvas = settings ? settings->getComponent<eng::Canvas>() : nullptr;
        // A missing settings object or canvas counts as closed, so the press still goes through.
        if (canvas && canvas->enabled()) return;
    }
    backkey::press(button);
}
