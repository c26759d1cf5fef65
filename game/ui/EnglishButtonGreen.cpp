/*
 * Tints language buttons by comparing each one's language with the current one.
 */
#include "game/ui/EnglishButtonGreen.h"

#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "game/core/Names.h"

void EnglishButtonGreen::colour() {
    if (auto* img = getComponent<eng::Image>())
        img->color = eng::Localization::currentLanguage() == _Language ? _green : _white;
}

BlanketColourChange::BlanketColourChange() { TT_OP(BlanketColourChange, blanketColourChange); }

// Run this after the language has changed, since the buttons read the current language when
// called. Tagged objects without the button component are skipped.
void BlanketColourChange::blanketColourChange() {
    for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag(tags::kLangBttn))
        if (auto* b = go->getComponent<EnglishButtonGreen>()) b->colour();
}
