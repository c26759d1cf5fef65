#pragma once
/// Animator controllers of the match scene's camera and ready prompt, built once and shared.
#include <memory>

#include "engine/anim/AnimatorController.h"

class CameraAnimations {
public:
    /// The main camera's zoom (parameters: triggers "E7 Zoom Out", "E7 Zoom"). It starts in an
    /// idle state that drives nothing. "E7 Zoom Out" widens the view from 47 to 64 degrees and
    /// holds; "E7 Zoom" narrows it from 64 to exactly 47, holds 47 briefly, then settles in a
    /// state that drives nothing, so the court-depth swipe may change the view afterwards.
    /// Assumes the camera starts at 47 degrees.
    static std::shared_ptr<const eng::AnimatorController> mainCameraZoom();
    /// The ready prompt's image (triggers "ReadyTrig", "UnreadyTrig"): hidden at first, fades
    /// and grows in on "ReadyTrig", fades out on "UnreadyTrig". Drives the alpha and scale of the
    /// animator's own object, which needs an Image or Text.
    static std::shared_ptr<const eng::AnimatorController> readyImage();
    /// The ready prompt's text: as `readyImage` with "Ready Text Trig" / "Unready Text Trig".
    static std::shared_ptr<const eng::AnimatorController> readyText();
    /// A cheering label of the legend matches: fades in on "Entry", out on "Exit".
    static std::shared_ptr<const eng::AnimatorController> cheerLabel();

    /// State names of the zoom controller.
    static constexpr const char* kCameraIdle = "Camera Idle";
    static constexpr const char* kZoomedOut = "E7 Zoom Out";
    static constexpr const char* kZoomingIn = "E7 Zoom";
    static constexpr const char* kZoomedIn = "Zoomed In";
    /// State names of the prompt controllers.
    static constexpr const char* kPromptHidden = "Prompt Hidden";
    static constexpr const char* kPromptShown = "Prompt Shown";
    static constexpr const char* kPromptLeaving = "Prompt Leaving";

    /// Seconds of the zoom out and of the zoom in; the zoom in then holds 47 for `kZoomHold`.
    static constexpr float kZoomSeconds = 1.0f;
    static constexpr float kZoomHold = 0.25f;
    /// Seconds of the prompt's fade in / out.
    static constexpr float kPromptFade = 0.3f;
};
