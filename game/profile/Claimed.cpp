/*
 * Enables the image of each tagged mark whose day is 1. It never disables one, so old marks must
 * be cleared beforehand.
 */
#include "game/profile/Claimed.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/profile/EconomyNames.h"

Claimed::Claimed() { TT_OP(Claimed, DimClaimedDayBox); }

void Claimed::DimClaimedDayBox() {
    for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag(tags::kClaimed)) {
        script = go->getComponent<Day>();
        eng::Image* image = go->getComponent<eng::Image>();
        if (script && image && script->day == 1) image->setEnabled(true);
    }
}
