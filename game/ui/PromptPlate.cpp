/*
 * Switches the plate on or off in the late update, writing its state just when it differs.
 */
#include "game/ui/PromptPlate.h"

#include "engine/core/GameObject.h"

void PromptPlate::lateUpdate() {
    const eng::Text* t = prompt.get();
    eng::Image* p = plate.get();
    if (!p) return;
    const bool shown = t && t->isActiveAndEnabled() && t->text.find_first_not_of(' ') != std::string::npos;
    if (p->enabled() != shown) p->setEnabled(shown);
}
