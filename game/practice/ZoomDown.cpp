/*
 * Sets the transform's scale at start and, while the text is on, again from delayed routines.
 */
#include "game/practice/ZoomDown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void ZoomDown::awake() {
    if (!ABCDE_L) ABCDE_L = getComponent<eng::Text>();
}

void ZoomDown::start() { transform().setLocalScale({10, 10, 0}); }

void ZoomDown::update() {
    if (ABCDE_L && ABCDE_L->isActiveAndEnabled()) startRoutine(zoomDown());
}

eng::Routine ZoomDown::zoomDown() {
    co_await eng::waitRealtime(1.0f);
    // With the default of 10 the result is (10, 10, 1), so only z differs from the scale set in
    // start.
    if (newScaleX > 1) {
        newScaleX = 10;
        newScaleY = 10;
    }
    transform().setLocalScale({newScaleX, newScaleY, 1});
}
