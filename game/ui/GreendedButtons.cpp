/*
 * Highlights one button of a tagged group by comparing object names, so buttons sharing this
 * object's name would all be highlighted.
 */
#include "game/ui/GreendedButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Names.h"

GreendedButtons::GreendedButtons() { TT_OP(GreendedButtons, greendedButtons); }

void GreendedButtons::greendedButtons() {
    for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag(tags::kBttnsSOM))
        if (auto* img = go->getComponent<eng::Image>()) img->color = go->name() == name() ? pressedColor : notPressedColor;
}
