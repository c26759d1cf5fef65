#include "game/ui/FPSDisplayer.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void FPSDisplayer::awake() {
    if (!textComponent.get()) textComponent = getComponent<eng::Text>();
    nextUpdate = eng::Time::realtimeSinceStartup() + updatePeriod;
}

void FPSDisplayer::update() {
    ++frames;
    const float now = eng::Time::realtimeSinceStartup();
    // Reaching the mark counts: at a steady 60 frames a second the 30th frame lands on it.
    if (now + 1e-4f < nextUpdate) return;
    fps = static_cast<int>(std::nearbyint(static_cast<float>(frames) / updatePeriod));
    if (eng::Text* t = textComponent.get()) t->setText("Frames Per Second: " + std::to_string(fps));
    frames = 0;
    nextUpdate = now + updatePeriod;
}
