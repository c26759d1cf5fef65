#include "game/practice/colourChangeTiips.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/match/gameText.h"
#include "game/practice/LessonNames.h"

colourChangeTiips::colourChangeTiips() {
    TT_OP(colourChangeTiips, ColorChange);
    TT_OP(colourChangeTiips, setColor);
    TT_OP(colourChangeTiips, remindIfTipsOn);
}

void colourChangeTiips::start() {
    if (!_AS) _AS = getComponent<eng::AudioSource>();
}

void colourChangeTiips::setColor(int color) { Color = color; }

void colourChangeTiips::ColorChange() {
    if (eng::Time::timeScale() == 0.0f) return;
    bool thirtySecondsPassed = false;
    if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kGameTextCanvas))
        if (auto* texts = go->getComponent<gameText>()) thirtySecondsPassed = texts->ThirtySecsPassed;
    const eng::Color* colour = nullptr;
    switch (Color) {
        case 1: Color = 2; colour = &_grey; break;
        case 2: Color = 1; colour = &_green; break;
        case 3: Color = 4; colour = &_grey; break;
        case 4: Color = thirtySecondsPassed ? 1 : 3; colour = &_green; break;
        default: return;
    }
    if (auto* image = getComponent<eng::Image>()) image->color = *colour;
    if (_AS) _AS->play();
}

void colourChangeTiips::remindIfTipsOn() {
    if (Color != 1) return;
    if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kReminder))
        if (auto* image = go->getComponent<eng::Image>()) image->setEnabled(true);
    if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kReminderText))
        if (auto* text = go->getComponent<eng::Text>()) text->setEnabled(true);
}
