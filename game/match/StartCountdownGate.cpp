#include "game/match/StartCountdownGate.h"

#include "engine/core/Log.h"

bool StartCountdownGate::countdownOver() const {
    const Empty_Start_Prac_Manager* c = countdown.get();
    return !c || (!c->phaseOne && !c->canAnimateCanvas);
}

void StartCountdownGate::showPrompt(bool on) const {
    for (eng::Animator* a : {manager->ReadyImage.get(), manager->readyText.get()})
        if (a) a->gameObject().setActive(on);
}

void StartCountdownGate::lateUpdate() {
    Play_Out_Manager* m = manager.get();
    if (!m) {
        eng::Log::error("StartCountdownGate: no match manager to hold");
        setEnabled(false);
        return;
    }
    if (!countdownOver()) {
        // The manager may have run once this frame (the descent can arrive inside a physics
        // step): undo what it opened.
        if (m->enabled()) {
            m->setEnabled(false);
            holding_ = true;
        }
        m->ready = false;
        if (readyButton) readyButton->setEnabled(false);
        showPrompt(false);
        return;
    }
    showPrompt(true);
    if (holding_) m->setEnabled(true);
    setEnabled(false);
}
