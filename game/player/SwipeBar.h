#pragma once
/// Shared body of the swipe bars (`TouchScreen`, `TouchScreen_WarmUp`) at the left edge of the
/// screen: a fast swipe down there moves the maneuver plane to the back court (lobs) and zooms
/// the camera out, a fast swipe up brings it back to the front court (rallies) and zooms in.
/// Each direction switches once; the next swipe the same way waits for the other one.
/// The bars differ only in the trigger-mode switches they call and in the warm-up bar's colour
/// feedback (`Derived::panelTouched`).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/ManeuverPlane.h"

template <class Derived, class Traits>
class SwipeBar : public eng::Behaviour {
public:
    using Lobbing = typename Traits::Lobbing;
    using Rallies = typename Traits::Rallies;

    /// 0.13 x the screen width, pixels, fixed on creation: the bar's strip.
    float leftEdge = 0;
    /// Pixels per frame a vertical movement must exceed to switch courts.
    float verticalSwipeThreshold = 5.0f;
    /// A touch that began on the bar is down.
    bool onPanelArea = false;
    /// Court state; both start false, so the first qualifying swipe either way switches.
    bool weInBackCourt = false;
    bool weInFrontCourt = false;
    /// The bar's handle, and its anchored position on creation (layout units).
    eng::Ref<eng::Image> _swipeBarHandle;
    eng::Vec2 _startingHandlePos;
    /// The player's maneuver plane and the trigger-mode switches (set-up).
    eng::Ref<ManeuverPlane> _ManeuverPlane;
    eng::Ref<Lobbing> _InitiateLobbing;
    eng::Ref<Rallies> _InitiateRallies;
    /// Field of view the camera routines head for, degrees.
    float targetFOV = 0;
    /// Seconds scale of the zoom: each step covers (frame duration / speed) of the way.
    float speed = 0.1f;
    /// Zoom requests: the plain flag runs routines until the target is reached, the B flag
    /// makes the one-off jump first.
    bool panCamOutBool = false;
    bool panCamOutBoolB = false;
    bool panCamInBool = false;
    bool panCamInBoolB = false;
    /// Kept for the set-up; not read.
    eng::Ref<eng::GameObject> buttonRallies;
    eng::Ref<eng::GameObject> buttonLob;
    eng::Ref<eng::Text> frontText;
    eng::Ref<eng::Text> backText;
    eng::Ref<eng::Text> swipeText;
    eng::Ref<eng::GameObject> _MoveCamera;

    static constexpr float kLeftEdgeFraction = 0.13f;
    /// The bar reacts above this share of the screen height.
    static constexpr float kPanelBottomFraction = 0.3f;
    /// How far the handle drops in the back court, share of the screen height.
    static constexpr float kHandleDropFraction = 0.21f;
    static constexpr float kBackCourtFov = 64.0f;
    static constexpr float kFrontCourtFov = 47.0f;
    /// The routines stop within this many degrees of the target.
    static constexpr float kFovTolerance = 0.05f;
    static constexpr float kRoutineWaitSeconds = 1e-4f;  // real time

    void awake() override;
    void update() override;

    /// Whether a screen point (pixels) lies on the bar.
    bool onPanel(eng::Vec2 pixels) const;
    /// The zoom routines: ease the main camera's field of view to `targetFOV`, then clear
    /// `panCamOutBool` / `panCamInBool`.
    eng::Routine panTheCamOut() { return panTheCam(&SwipeBar::panCamOutBool); }
    eng::Routine panTheCamIn() { return panTheCam(&SwipeBar::panCamInBool); }

protected:
    /// Hook of the warm-up bar: a touch began (true) or ended (false) on the bar.
    void panelTouched(bool /*began*/) {}

private:
    void goToBackCourt();
    void goToFrontCourt();
    void placeHandle(float dropPixels);
    void startZooms();
    eng::Routine panTheCam(bool SwipeBar::*flag);
    bool warnedNoCamera_ = false;
};
