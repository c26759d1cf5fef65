/*
 * Writes a localised prompt and keeps it blinking between two colours.
 */
#include "game/ui/LoadingTextChange.h"

#include "engine/core/GameObject.h"
#include "game/ui/LocalisedText.h"

void LoadingTextChange::awake() {
    if (!_text.get()) _text = getComponent<eng::Text>();
    if (eng::Text* t = _text.get()) {
        t->setText(localised::pick(localised::kPressAnywhere));
        t->color = _yellow;
    }
    startRoutine(blink());
}

eng::Routine LoadingTextChange::blink() {
    // The flag names the colour now showing; it starts true because `awake` painted the text
    // yellow, so the first change is to white.
    for (bool yellow = true;; yellow = !yellow) {
        co_await eng::waitSeconds(colourChangeDelayTime);
        if (eng::Text* t = _text.get()) t->color = yellow ? _white : _yellow;
    }
}
