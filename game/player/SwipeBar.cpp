/*
 * Reads the touches on the left strip every frame, turns fast vertical movement into a court
 * switch and eases the camera's field of view to match. `update` handles the touches first and
 * then calls `startZooms`, which starts a zoom routine on each frame a request flag stands. The
 * routines share `targetFOV` and clear their own request at the end. `Derived` supplies the touch
 * hook and `Traits` the calls on the trigger-mode switches.
 */
#include "game/player/SwipeBar.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/player/TouchScreen.h"
#include "game/player/TouchScreen_WarmUp.h"

template <class Derived, class Traits>
void SwipeBar<Derived, Traits>::awake() {
    // Measured once: on a screen 1000 pixels wide the strip is x < 130, and a later change of
    // width does not move it.
    leftEdge = kLeftEdgeFraction * static_cast<float>(eng::Screen::width());
    if (const eng::Image* handle = _swipeBarHandle.get()) _startingHandlePos = handle->rectTransform().anchoredPosition();
}

template <class Derived, class Traits>
bool SwipeBar<Derived, Traits>::onPanel(eng::Vec2 p) const {
    return p.x < leftEdge && p.y >= kPanelBottomFraction * static_cast<float>(eng::Screen::height());
}

template <class Derived, class Traits>
void SwipeBar<Derived, Traits>::update() {
    const int count = eng::Input::getTouchCount();
    for (int i = 0; i < count; ++i) {
        const eng::Touch& touch = eng::Input::getTouch(i);
        if (!onPanel(touch.position)) continue;
        switch (touch.phase) {
            case eng::TouchPhase::Began:
                onPanelArea = true;
                static_cast<Derived*>(this)->panelTouched(true);
                break;
            case eng::TouchPhase::Moved: {
                if (!onPanelArea) break;
                const float dy = touch.deltaPosition.y;
                // The comparison is strict and the court flag blocks repeats: with the threshold
                // at 5, a dy of -6 switches to the back court, -5 does nothing, and a further -6
                // is ignored until the front court has been chosen.
                if (-dy > verticalSwipeThreshold && !weInBackCourt) goToBackCourt();
                else if (dy > verticalSwipeThreshold && !weInFrontCourt) goToFrontCourt();
                break;
            }
            case eng::TouchPhase::Ended:
            case eng::TouchPhase::Canceled:
                onPanelArea = false;
                static_cast<Derived*>(this)->panelTouched(false);
                break;
            case eng::TouchPhase::Stationary:
                break;
        }
    }
    startZooms();
}

template <class Derived, class Traits>
void SwipeBar<Derived, Traits>::goToBackCourt() {
    eng::Log::info("Going back court now~");
    if (ManeuverPlane* plane = _ManeuverPlane.get()) plane->maneuverPlaneLB();
    else eng::Log::error("TouchScreen: no _ManeuverPlane to move back");
    if (Lobbing* lob = _InitiateLobbing.get()) Traits::lob(*lob);
    // The B flag is used up in the same frame when there is a camera, since `update` calls
    // `startZooms` after the touch loop.
    panCamOutBool = panCamOutBoolB = true;
    placeHandle(kHandleDropFraction * static_cast<float>(eng::Screen::height()));
    weInBackCourt = true;
    weInFrontCourt = false;
}

template <class Derived, class Traits>
void SwipeBar<Derived, Traits>::goToFrontCourt() {
    eng::Log::info("Going front court now~");
    if (ManeuverPlane* plane = _ManeuverPlane.get()) plane->maneuverPlaneRA();
    else eng::Log::error("TouchScreen: no _ManeuverPlane to move to the front");
    if (Rallies* rally = _InitiateRallies.get()) Traits::rally(*rally);
    panCamInBool = panCamInBoolB = true;
    placeHandle(0);
    weInBackCourt = false;
    weInFrontCourt = true;
}

// The drop is measured from the stored starting position, not the current one, so repeated
// switches do not add up and a drop of 0 restores the handle.
template <class Derived, class Traits>
void SwipeBar<Derived, Traits>::placeHandle(float dropPixels) {
    eng::Image* handle = _swipeBarHandle.get();
    if (!handle) return;
    // The drop is a share of the screen; the handle sits in layout units.
    const eng::Canvas* canvas = handle->canvas();
    // Dividing by the canvas scale converts pixels to layout units: on a screen 1000 pixels high
    // the drop is 210 pixels, which at scale 2 is 105 units. Without a canvas the two count as
    // equal.
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    handle->rectTransform().setAnchoredPosition(_startingHandlePos - eng::Vec2{0, dropPixels / scale});
}

template <class Derived, class Traits>
void SwipeBar<Derived, Traits>::startZooms() {
    if (!panCamOutBool && !panCamInBool) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) {
        if (!warnedNoCamera_) eng::Log::error("TouchScreen: no main camera to zoom");
        warnedNoCamera_ = true;
        // Dropping all four requests keeps later frames from retrying; the next court switch asks
        // again, but the error is logged once per component.
        panCamOutBool = panCamOutBoolB = panCamInBool = panCamInBoolB = false;
        return;
    }
    if (panCamOutBool) {
        // The jump leaves the view at the front-court 47 degrees, so the zoom out covers the full
        // distance even if an earlier zoom stopped midway.
        if (panCamOutBoolB) {
            camera->setFieldOfView(kBackCourtFov);
            camera->setFieldOfView(kFrontCourtFov);
            panCamOutBoolB = false;
        }
        targetFOV = kBackCourtFov;
        // A further routine starts each frame while the flag stands, so several can ease the
        // camera together and the zoom closes faster than a single routine would.
        startRoutine(panTheCamOut());
    }
    if (panCamInBool) {
        if (panCamInBoolB) {
            camera->setFieldOfView(kFrontCourtFov);
            camera->setFieldOfView(kBackCourtFov);
            panCamInBoolB = false;
        }
        targetFOV = kFrontCourtFov;
        startRoutine(panTheCamIn());
    }
}

// Each step covers a fraction of the remaining gap, so the zoom slows as it nears the target: at a
// frame time of 0.016 s and speed 0.1, t is 0.16 and the first step from 47 towards 64 lands on
// 49.72. `targetFOV` is read afresh each time, so a running routine follows a changed target.
template <class Derived, class Traits>
eng::Routine SwipeBar<Derived, Traits>::panTheCam(bool SwipeBar::*flag) {
    for (;;) {
        eng::Camera* camera = eng::Camera::main();
        if (!camera) break;
        const float fov = camera->fieldOfView();
        // Fractional steps shrink the gap without quite closing it, so the tolerance is what ends
        // the loop.
        if (std::fabs(fov - targetFOV) <= kFovTolerance) break;
        // A non-positive speed would divide by zero: jump straight to the target instead.
        const float t = speed > 0 ? eng::Time::deltaTime() / speed : 1.0f;
        camera->setFieldOfView(eng::mathf::lerp(fov, targetFOV, t));
        co_await eng::waitRealtime(kRoutineWaitSeconds);
    }
    // Also reached when the camera is gone, which stops `startZooms` from starting more routines
    // for this request.
    this->*flag = false;
}

template class SwipeBar<TouchScreen, TouchScreenTraits>;
template class SwipeBar<TouchScreen_WarmUp, TouchScreenWarmUpTraits>;
