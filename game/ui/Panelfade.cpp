/*
 * Runs one panel's part in a panel change: panelfadeout starts a count, and when it ends update
 * hides the panel and asks SettingUI for the next one. panelfadein activates a panel, whose next
 * update starts the element fades once.
 */
#include "game/ui/Panelfade.h"

#include "engine/core/Log.h"
#include "game/ui/Objectfade.h"
#include "game/ui/SettingUI.h"

namespace {
void fadeIn(eng::GameObject* go, int state, int frames) {
    if (!go) return;
    if (auto* f = go->getComponent<Objectfade>()) f->nowfadein(state, static_cast<float>(frames), 0);
}
}  // namespace

// Starts the count only; the elements' own fade-outs are not started here.
void Panelfade::panelfadeout(int whichi, int sameframei) {
    gotowhichp = whichi;
    fixedframei = sameframei;
    fadestatei = 2;
    timeloop = 0;
}

void Panelfade::panelfadein(int sameframei) {
    gameObject().setActive(true);
    fixedframei = sameframei;
    fadestatei = 1;
    timeloop = 0;
}

void Panelfade::fadeInElements() {
    // Panel 1 fades in four buttons and the picture, panel 2 only button 3, and the others only
    // button 0.
    if (panelid == 1) {
        for (int i = 0; i < 4; ++i) fadeIn(Button[static_cast<size_t>(i)].get(), 1, fixedframei);
        fadeIn(Pic.get(), 4, fixedframei);
    } else {
        fadeIn(Button[panelid == 2 ? 3 : 0].get(), 1, fixedframei);
    }
    fadeIn(Text.get(), 3, fixedframei);
}

void Panelfade::update() {
    if (fadestatei == 1) {
        fadestatei = 0;
        fadeInElements();
        return;
    }
    if (fadestatei != 2) return;
    // With 30 frames, the 31st update hides the panel, which matches the 31 alpha steps of a
    // 30-frame Objectfade.
    if (++timeloop <= fixedframei) return;
    timeloop = 0;
    fadestatei = 0;
    gameObject().setActive(false);
    eng::GameObject* canvas = maincanvas.get();
    SettingUI* ui = canvas ? canvas->getComponent<SettingUI>() : nullptr;
    if (ui) ui->PanelSelectin(gotowhichp);
    else eng::Log::error("Panelfade on \"", name(), "\": no settings canvas to show the next panel");
}
