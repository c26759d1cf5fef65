/*
 * Shows or hides the instructions text to match the tips button's colour state. It acts only when
 * called, reading the state at that moment, so a colour change alone does nothing here.
 */
#include "game/practice/MannuallyTurnOffInstructions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/match/gameText.h"
#include "game/practice/LessonNames.h"
#include "game/practice/colourChangeTiips.h"

MannuallyTurnOffInstructions::MannuallyTurnOffInstructions() { TT_OP(MannuallyTurnOffInstructions, mannuallyTurnOffInstructions); }

void MannuallyTurnOffInstructions::mannuallyTurnOffInstructions() {
    const colourChangeTiips* tips = _colourChangeTips_Script.get();
    if (!tips) return;
    eng::Log::info("tips button colour ", tips->Color);
    eng::GameObject* texts = eng::GameObject::findWithTag(tags::kGameTextCanvas);
    const auto* instructionsTimer = texts ? texts->getComponent<gameText>() : nullptr;
    // Once the timer has run out the switch has no effect; if no timer is found, the switch still
    // works.
    if (instructionsTimer && instructionsTimer->ThirtySecsPassed) return;
    eng::GameObject* go = eng::GameObject::findWithTag(tags::kInstructions);
    auto* text = go ? go->getComponent<eng::Text>() : nullptr;
    if (!text) return;
    // States other than 3 and 4 leave the text as it is.
    if (tips->Color == 3) text->setEnabled(false);
    if (tips->Color == 4) text->setEnabled(true);
}
