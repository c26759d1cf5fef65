#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/player/TouchScreen.h"

/// Entry cut-scene of a legend match, on the second camera. Shots, one physics step at a time:
/// 1. dolly from (-3.84, 1.7, 5.336) along -z by 0.025 m per step until z < -6.3 (the versus
///    picture `_VSimage` is shown meanwhile and hidden at the end);
/// 2. a high view over the net at (0.252, 2.33, -0.23) with the flags shown;
/// 3. zoom-out: `CamZoomOut` instances pull the camera towards (0.682, 4.993, -0.4) until its x
///    reaches 0.64, then the main camera takes over at the descent's start.
/// The match overlays, the paddle input and the court-depth swipe are off meanwhile.
class CamEntryCutScene : public eng::Behaviour {
public:
    /// The dolly (first shot) is running.
    bool justStarted = true;
    /// Not used.
    bool justStartedTwo = true;
    /// The second shot is to be set up on the next step.
    bool _secondShot = false;
    /// The zoom-out is running.
    bool _camZoomOut = false;
    /// The main camera's object, activated when the cut-scene ends (set-up).
    eng::Ref<eng::GameObject> _mainCam;
    /// Versus picture shown during the first shot (set-up).
    eng::Ref<eng::GameObject> _VSimage;
    /// Flags shown during the second shot and the zoom-out (set-up).
    eng::Ref<eng::GameObject> _Flags;
    /// Shown during the cut-scene (set-up).
    eng::Ref<eng::GameObject> _LiveCanvas;
    /// Match overlays hidden during the cut-scene (set-up).
    eng::Ref<eng::GameObject> _leftScore, _rightScore, _hitCounts, _swipe_Bar, _swipe_Handle;
    /// Hidden when the cut-scene ends (set-up).
    eng::Ref<eng::GameObject> _skip_Button;
    /// The court-depth swipe and the paddle input, off during the cut-scene (set-up).
    eng::Ref<TouchScreen> _TouchScreen_Script;
    eng::Ref<InputControls4StadiumV> _InputControls4StadiumV;

    void start() override;
    void fixedUpdate() override;

    /// One pull towards the zoom-out point, then (a frame later) the hand-over once x >= 0.64.
    eng::Routine CamZoomOut();

    static constexpr eng::Vec3 kDollyStart{-3.84f, 1.7f, 5.336f};
    /// Same as (20.834, 90.584, 0).
    static constexpr eng::Vec3 kDollyEuler{380.834f, 450.584f, 0.0f};
    /// Metres per physics step along z.
    static constexpr float kDollyStep = -0.025f;
    static constexpr float kDollyEndZ = -6.3f;
    static constexpr eng::Vec3 kSecondShotPos{0.252f, 2.33f, -0.23f};
    /// Same as (80.1, -68.48, 0).
    static constexpr eng::Vec3 kSecondShotEuler{440.1f, 291.52f, 0.0f};
    static constexpr eng::Vec3 kZoomOutTarget{0.682f, 4.993f, -0.4f};
    static constexpr float kZoomOutEndX = 0.64f;

private:
    void endCutScene_();
};
