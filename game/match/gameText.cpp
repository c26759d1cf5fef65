#include "game/match/gameText.h"

#include "engine/core/Log.h"
// The tips button belongs to the lesson code; until its class is in the tree there is nothing to set.
#if __has_include("game/practice/colourChangeTiips.h")
#include "game/practice/colourChangeTiips.h"
#define TT_GAMETEXT_HAS_TIPS 1
#elif __has_include("game/ui/colourChangeTiips.h")
#include "game/ui/colourChangeTiips.h"
#define TT_GAMETEXT_HAS_TIPS 1
#else
#define TT_GAMETEXT_HAS_TIPS 0
#endif
#include "game/core/Names.h"

gameText::gameText() {
    TT_OP(gameText, TipsActive);
    TT_OP(gameText, instructionsOn);
    TT_OP(gameText, instructionsOff);
}

void gameText::awake() { _whatScene = What_Scene_Is_This::find(); }

void gameText::start() { startRoutine(startRoutine_()); }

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
#if TT_GAMETEXT_HAS_TIPS
    if (eng::GameObject* tips = eng::GameObject::findWithTag(tags::kButtonTips))
        if (colourChangeTiips* c = tips->getComponent<colourChangeTiips>()) {
            c->Color = 1;
            return;
        }
    eng::Log::warning("gameText: no tips button on \"", tags::kButtonTips, "\"");
#else
    eng::Log::warning("gameText: the tips button is not part of this build");
#endif
}

void gameText::instructionsOn() {
    if (instructions) instructions->setActive(true);
}

void gameText::instructionsOff() {
    if (instructions) instructions->setActive(false);
}
