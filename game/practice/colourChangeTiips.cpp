/*
 * Steps a small state machine held in Color, repainting the image and playing a sound on each
 * change. States 1 and 3 are painted green, 2 and 4 grey. Setting the state through setColor does
 * not repaint.
 */
#include "game/practice/colourChangeTiips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/BallRallyRules.h"
#include "game/core/Names.h"
#include "game/match/gameText.h"

colourChangeTiips::colourChangeTiips() {
    TT_OP(colourChangeTiips, ColorChange);
    TT_OP(colourChangeTiips, setColor);
    TT_OP(colourChangeTiips, remindIfTipsOn);
}

void colourChangeTiips::start() { _AS = getComponent<eng::AudioSource>(); }

void colourChangeTiips::paint(const eng::Color& colour) {
    if (auto* image = getComponent<eng::Image>()) image->color = colour;
}

void colourChangeTiips::ColorChange() {
    // Ignores the call while the game's time scale is zero.
    if (eng::Time::timeScale() == 0.0f) return;
    bool thirtySecondsPassed = false;
    if (eng::GameObject* canvas = eng::GameObject::findWithTag(tags::kGameTextCanvas))
        if (const auto* texts = canvas->getComponent<gameText>()) thirtySecondsPassed = texts->ThirtySecsPassed;
    switch (Color) {
        case 1: Color = 2; paint(_grey); break;
        case 2: Color = 1; paint(_green); break;
        case 3: Color = 4; paint(_grey); break;
        // Before the thirty seconds have passed, 4 returns to 3; afterwards it goes to 1, and from
        // there the steps alternate between 1 and 2.
        case 4: Color = thirtySecondsPassed ? 1 : 3; paint(_green); break;
        default: return;
    }
    if (auto* sound = _AS.get()) sound->play();
}

void colourChangeTiips::setColor(int color) { Color = color; }

void colourChangeTiips::remindIfTipsOn() {
    // State 3 is green too, but only state 1 sets the reminder.
    if (Color == 1) ballrules::setTouchReminder(true);
}
