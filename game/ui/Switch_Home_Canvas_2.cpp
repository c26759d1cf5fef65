/*
 * Opens the settings in two steps, with `SwitchDelay` scheduling `SwitchIt` by name. It borrows
 * the delay from `Switch_Home_Canvas`, so both switches keep the same timing if that constant
 * changes.
 */
#include "game/ui/Switch_Home_Canvas_2.h"

#include "engine/ui/GraphicRaycaster.h"
#include "game/ui/Switch_Home_Canvas.h"

Switch_Home_Canvas_2::Switch_Home_Canvas_2() {
    TT_OP(Switch_Home_Canvas_2, SwitchDelay);
    TT_OP(Switch_Home_Canvas_2, SwitchIt);
}

void Switch_Home_Canvas_2::SwitchDelay() { invoke("SwitchIt", Switch_Home_Canvas::kSwitchDelay); }

void Switch_Home_Canvas_2::SwitchIt() {
    // Activates the whole object, whereas `Switch_Home_Canvas` enables only the canvas component.
    if (eng::GameObject* s = settingsCanvas.get()) s->setActive(true);
    if (eng::GameObject* home = canvasHomeMenu2.get())
        if (auto* raycaster = home->getComponent<eng::GraphicRaycaster>()) raycaster->setEnabled(false);
}
