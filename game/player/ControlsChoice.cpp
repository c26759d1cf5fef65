#include "game/player/ControlsChoice.h"

#include "engine/core/Prefs.h"
#include "game/profile/PrefKeys.h"

ControlsChoice::ControlsChoice() {
    TT_OP(ControlsChoice, rightButtonControls);
    TT_OP(ControlsChoice, leftButtonControls);
    TT_OP(ControlsChoice, resetZero);
    TT_OP(ControlsChoice, Delay);
}

int ControlsChoice::wrapChoice(int choice) {
    // Two presses in one frame go two past the end; a plain 0 -> 3, 4 -> 1 would leave that stuck.
    const int zeroBased = (choice - 1) % 3;
    return (zeroBased < 0 ? zeroBased + 3 : zeroBased) + 1;
}

const char* ControlsChoice::choiceText(int choice) {
    switch (choice) {
        case 1: return "Auto";
        case 2: return "Semi-Auto";
        case 3: return "Manual";
        default: return "";
    }
}

void ControlsChoice::update() {
    ChoiceNo = wrapChoice(ChoiceNo);
    show();
    // Flushed only on change: the file is not rewritten every frame.
    if (eng::Prefs::getInt(prefkeys::kControlsPref) != ChoiceNo || !eng::Prefs::hasKey(prefkeys::kControlsPref)) {
        eng::Prefs::setInt(prefkeys::kControlsPref, ChoiceNo);
        eng::Prefs::save();
    }
}

void ControlsChoice::resetZero() { invoke("Delay", kResetDelay); }

void ControlsChoice::Delay() {
    ChoiceNo = 1;
    show();
}

void ControlsChoice::show() {
    if (eng::Text* text = _thisControlsText.get()) text->setText(choiceText(ChoiceNo));
}
