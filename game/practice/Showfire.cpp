/*
 * Loops a frame sequence on an image. Loading happens once in awake, which ends by turning the
 * object off; showfire then flips showvideoi together with the object's active state, and each
 * update while playing shows one frame and steps on.
 */
#include "game/practice/Showfire.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/practice/LessonNames.h"

Showfire::Showfire() { TT_OP(Showfire, showfire); }

std::string Showfire::framePath(int i) {
    // The prefix drops a zero from 10 up, keeping five digits: 9 ends in 00009 and 10 in 00010.
    return (i < 10 ? "Sprites/Image_Fire_ Loop_0000" : "Sprites/Image_Fire_ Loop_000") + std::to_string(i);
}

void Showfire::awake() {
    Video1s.clear();
    for (int i = 0; i < numberofsp; ++i) Video1s.push_back(eng::Resources::load<eng::Sprite>(framePath(i)));
    if (!Video1) {
        if (eng::GameObject* fire = eng::GameObject::find(objects::kClockFireImage)) Video1 = fire->getComponent<eng::Image>();
    }
    gameObject().setActive(false);
}

void Showfire::showfire() {
    if (showvideoi == 1) {
        showvideoi = 0;
        gameObject().setActive(false);
        return;
    }
    timeloop = 0;
    showvideoi = 1;
    gameObject().setActive(true);
}

void Showfire::update() {
    if (showvideoi != 1 || Video1s.empty()) return;
    if (eng::Image* img = Video1.get()) img->sprite = Video1s[static_cast<size_t>(timeloop)];
    // Wraps on the loaded count: with 16 frames, index 15 goes back to 0.
    timeloop = (timeloop + 1) % static_cast<int>(Video1s.size());
}
