/*
 * Plays a frame sequence through once on an image. After showvideo rewinds the index and raises
 * showvideoi, update shows the current frame and schedules timeloopplus to move the index on.
 * Reaching the last index ends playback and disables the image on this object.
 */
#include "game/practice/Showvideo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/practice/LessonNames.h"

Showvideo::Showvideo() {
    TT_OP(Showvideo, showvideo);
    TT_OP(Showvideo, timeloopplus);
}

std::string Showvideo::framePath(int i) {
    return (i < 10 ? "Sprites/MotionVector_01__0000" : "Sprites/MotionVector_01__000") + std::to_string(i);
}

void Showvideo::awake() {
    Video1s.clear();
    for (int i = 0; i < numberofsp; ++i) Video1s.push_back(eng::Resources::load<eng::Sprite>(framePath(i)));
    if (!Video1) {
        if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kVideo1)) Video1 = go->getComponent<eng::Image>();
    }
}

void Showvideo::showvideo() {
    if (auto* own = getComponent<eng::Image>()) own->setEnabled(true);
    timeloop = 0;
    showvideoi = 1;
}

void Showvideo::timeloopplus() {
    // Holds at the last index, so calls still pending when playback ends cannot run past the
    // vector: with 60 frames, 58 becomes 59 and 59 stays.
    if (timeloop <= numberofsp - 2) ++timeloop;
}

void Showvideo::update() {
    if (showvideoi != 1 || Video1s.empty()) return;
    if (eng::Image* img = Video1.get()) img->sprite = Video1s[static_cast<size_t>(timeloop)];
    invoke("timeloopplus", 0.1f);
    if (timeloop == numberofsp - 1) {
        showvideoi = 0;
        if (auto* own = getComponent<eng::Image>()) own->setEnabled(false);
    }
}
