/*
 * Each press looks the settings canvas up afresh and messages it a panel number: buttoni 1 sends
 * 2, buttoni 2 sends 3, other values nothing.
 */
#include "game/practice/P1Button.h"

#include "engine/core/Log.h"
#include "game/practice/LessonNames.h"

P1Button::P1Button() { TT_OP(P1Button, clicked); }

void P1Button::clicked() {
    maincanvas = eng::GameObject::find(objects::kSettingsCanvas);
    const int panel = buttoni == 1 ? 2 : buttoni == 2 ? 3 : 0;
    if (!panel || !maincanvas) return;
    if (maincanvas->sendMessage("PanelSelectout", panel) == 0)
        eng::Log::warning("P1Button: the settings canvas has no panel switch");
}
