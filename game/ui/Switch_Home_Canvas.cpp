/*
 * Moves between the home menu and the settings in timed steps: a delay method schedules its
 * partner by name through `invoke`, and the partner changes the canvases once `kSwitchDelay` has
 * passed. Going in, the fade to black starts first, so the settings canvas appears behind it.
 * Coming back, the clicks, the fade to clear and the canvas change happen together in `SwitchItD`.
 */
#include "game/ui/Switch_Home_Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/Names.h"
#include "game/ui/SceneLoading.h"

Switch_Home_Canvas::Switch_Home_Canvas() {
    TT_OP(Switch_Home_Canvas, SwitchDelayD);
    TT_OP(Switch_Home_Canvas, SwitchItD);
    TT_OP(Switch_Home_Canvas, SwitchDelayE);
    TT_OP(Switch_Home_Canvas, SwitchItE);
    TT_OP(Switch_Home_Canvas, SwitchDelayF);
}

// Starts no fade itself; the darkening alone is `SwitchDelayF`.
void Switch_Home_Canvas::SwitchDelayD() { invoke("SwitchItD", kSwitchDelay); }

void Switch_Home_Canvas::SwitchItD() {
    // Unset references and objects without a raycaster are skipped.
    for (auto& canvas : canvasHomeMenu3)
        if (eng::GameObject* go = canvas.get())
            if (auto* raycaster = go->getComponent<eng::GraphicRaycaster>()) raycaster->setEnabled(true);
    sceneflow::fade(_animatorBlackOut.get(), animparams::kFadeToClear);
    if (eng::Canvas* c = settingsCanvas.get()) c->setEnabled(false);
}

void Switch_Home_Canvas::SwitchDelayE() {
    sceneflow::fade(_animatorBlackOut.get(), animparams::kFadeToBlack);
    invoke("SwitchItE", kSwitchDelay);
}

void Switch_Home_Canvas::SwitchItE() {
    if (eng::Canvas* c = settingsCanvas.get()) c->setEnabled(true);
    if (eng::Behaviour* b = callUpBlackIn.get()) b->setEnabled(true);
}

void Switch_Home_Canvas::SwitchDelayF() { sceneflow::fade(_animatorBlackOut.get(), animparams::kFadeToBlack); }
