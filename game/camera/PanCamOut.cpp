/*
 * Opens the view once, then starts a routine each frame until one of them finds the target
 * reached. The routines share the camera's field of view and justStartedTwo; clearing that flag
 * stops new ones, and the others end by the same test.
 */
#include "game/camera/PanCamOut.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

void PanCamOut::update() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    if (justStarted) {
        justStarted = false;
        cam->setFieldOfView(targetFOV);
        cam->setFieldOfView(kOpenFov);
    }
    if (justStartedTwo) startRoutine(panCamOut());
}

eng::Routine PanCamOut::panCamOut() {
    for (;;) {
        eng::Camera* cam = eng::Camera::main();
        if (!cam) co_return;
        if (std::fabs(cam->fieldOfView() - targetFOV) <= kDone) {
            justStartedTwo = false;
            co_return;
        }
        co_await eng::waitRealtime(0.001f);
        if ((cam = eng::Camera::main())) {
            // Capped at 1 so that a long frame lands on the target, not past it. With speed 2, a
            // 0.1 s frame gives 0.05, which takes 64 to 63.15 for a target of 47.
            const float t = std::fmin(1.0f, eng::Time::deltaTime() / speed);
            cam->setFieldOfView(cam->fieldOfView() + (targetFOV - cam->fieldOfView()) * t);
        }
    }
}
