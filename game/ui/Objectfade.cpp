/*
 * Sets the image's alpha from a frame counter on every update; the sign of objstate gives the
 * direction, and the start calls only prepare the state. Starting again restarts the count.
 */
#include "game/ui/Objectfade.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void Objectfade::awake() { startPosition = transform().localPosition(); }

void Objectfade::setAlpha(float a) {
    if (auto* img = getComponent<eng::Image>()) img->setAlpha(a);
}

void Objectfade::nowfade(int statei, float framei, float moverangei) {
    // Also keeps timerange above zero, since update divides by it.
    if (framei <= 0) return;
    objstate = std::abs(statei);
    timerange = framei;
    moverange = moverangei;
    timeloop = 0;
}

void Objectfade::nowfadein(int statei, float framei, float moverangei) {
    if (framei <= 0) return;
    setAlpha(0);
    objstate = -std::abs(statei);
    timerange = framei;
    moverange = moverangei;
    timeloop = 0;
}

void Objectfade::update() {
    if (objstate == 0) return;
    // The strict comparison lets timeloop equal timerange once, which gives f exactly 1; the next
    // update only goes idle.
    if (static_cast<float>(timeloop) > timerange) {
        objstate = 0;
        return;
    }
    const float f = static_cast<float>(timeloop) / timerange;
    setAlpha(objstate > 0 ? 1.0f - f : f);
    ++timeloop;
}
