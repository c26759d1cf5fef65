/*
 * Starts one routine that hides the instructions after the wait and, in the warm-up scene, brings
 * the special texts back and switches the tips button on. The button ops may show or hide the
 * instructions meanwhile, but the routine still hides them when the wait ends.
 */
#include "game/match/gameText.h"

#include "engine/core/Log.h"
#include "game/core/Names.h"

gameText::gameText() {
    TT_OP(gameText, TipsActive);
    TT_OP(gameText, instructionsOn);
    TT_OP(gameText, instructionsOff);
}

// Found here so that the routine begun in start can already ask for the scene kind.
void gameText::awake() { _whatScene = What_Scene_Is_This::find(); }

void gameText::start() { startRoutine(startRoutine_()); }

// A scene without a marker counts as no warm-up.
bool gameText::inWarmUp() const { return _whatScene && _whatScene->Zen_Scene; }

void gameText::setSpecTexts(bool on) {
    for (auto& text : Spec_Text)
        if (text) text->setEnabled(on);
}

eng::Routine gameText::startRoutine_() {
    if (inWarmUp()) setSpecTexts(false);
    co_await eng::waitRealtime(kInstructionsSeconds);
    if (instructions) instructions->setActive(false);
    if (inWarmUp()) {
        setSpecTexts(true);
        ThirtySecsPassed = true;
        TipsActive();
    }
}

void gameText::TipsActive() {
    eng::GameObject* tips = eng::GameObject::findWithTag(tags::kButtonTips);
    // A result of 0 is treated like a missing button: nothing took the message.
    if (!tips || tips->sendMessage(messages::kSetTipsColor, 1) == 0)
        eng::Log::warning("gameText: no tips button on \"", tags::kButtonTips, "\"");
}

void gameText::instructionsOn() {
    if (instructions) instructions->setActive(true);
}

void gameText::instructionsOff() {
    if (instructions) instructions->setActive(false);
}
