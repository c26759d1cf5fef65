/*
 * Greys the calendar boxes found by tag at the time of the call; boxes without an image are
 * skipped.
 */
#include "game/profile/greyd.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/profile/EconomyNames.h"

greyd::greyd() { TT_OP(greyd, greyall); }

void greyd::greyall() {
    for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag(tags::kCalendarBox))
        if (eng::Image* image = go->getComponent<eng::Image>()) image->color = grey;
}
