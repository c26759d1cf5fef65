#include "game/ui/DisappearAfterFirstInstance.h"

#include "engine/core/GameObject.h"
#include "game/ui/StaticScript.h"

void DisappearAfterFirstInstance::awake() {
    if (!_image.get()) _image = getComponent<eng::Image>();
    // Also at once, so a returning player never sees it for the frame before the first step.
    fixedUpdate();
}

void DisappearAfterFirstInstance::fixedUpdate() {
    if (StaticScript::savedVariable <= 0) return;
    if (eng::Image* img = _image.get(); img && img->enabled()) img->setEnabled(false);
}
