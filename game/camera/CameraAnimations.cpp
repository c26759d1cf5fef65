/*
 * Builds animator controllers in code: helpers make the keyframed clips, and two builders join
 * them into states and transitions. One builder makes the zoom; the other makes the image, text
 * and cheer prompts, which differ only in name and trigger pair. Each public accessor keeps its
 * controller in a function-local static, so building happens on the first call.
 */
#include "game/camera/CameraAnimations.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "game/camera/MatchCameraPoses.h"
#include "game/core/Names.h"

namespace {

using Controller = std::shared_ptr<const eng::AnimatorController>;

std::shared_ptr<eng::AnimationClip> fovClip(const char* name, std::vector<eng::Keyframe> keys) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    clip->addFieldOfViewCurve("", std::move(keys));
    return clip;
}

Controller buildZoom() {
    using C = CameraAnimations;
    auto c = std::make_shared<eng::AnimatorController>("MainCameraZoom");
    c->addTrigger(animparams::kE7ZoomOut).addTrigger(animparams::kE7Zoom);
    // Has no clip, so the camera's view is left alone until a trigger arrives.
    c->addState(C::kCameraIdle);
    c->addState(C::kZoomedOut, fovClip("ZoomOut", {{0.0f, matchcam::kFrontCourtFov}, {C::kZoomSeconds, matchcam::kBackCourtFov}}));
    // The manager waits for exactly 47: the last keys hold it for a while before the state ends.
    c->addState(C::kZoomingIn, fovClip("ZoomIn", {{0.0f, matchcam::kBackCourtFov},
                                                  {C::kZoomSeconds, matchcam::kFrontCourtFov},
                                                  {C::kZoomSeconds + C::kZoomHold, matchcam::kFrontCourtFov}}));
    c->addState(C::kZoomedIn);
    c->setEntryState(C::kCameraIdle);
    // Both resting states accept either trigger, so the zoom can run again once it has settled.
    // The zooming-in state takes no trigger and leaves only by time.
    for (const char* from : {C::kCameraIdle, C::kZoomedIn}) {
        c->findState(from)->addTransition(C::kZoomedOut).when(eng::ConditionMode::If, animparams::kE7ZoomOut);
        // A ready press in the very frame the prompt appeared leaves only "E7 Zoom" set.
        c->findState(from)->addTransition(C::kZoomingIn).when(eng::ConditionMode::If, animparams::kE7Zoom);
    }
    // The zoomed-out state has no timed exit, so the wide view holds until this trigger comes.
    c->findState(C::kZoomedOut)->addTransition(C::kZoomingIn).when(eng::ConditionMode::If, animparams::kE7Zoom);
    // Exit time 1 means the whole clip, 1 + 0.25 = 1.25 s, so the hold at 47 plays out first.
    c->findState(C::kZoomingIn)->addTransition(C::kZoomedIn).withExitTime(1.0f);
    return c;
}

// Derives the scale from the alpha at each end: above 0.5 gives full size, otherwise 0.8.
// PromptIn, alpha 0 to 1, therefore grows from 0.8 to 1 as it fades in, and PromptOut does the
// reverse.
std::shared_ptr<eng::AnimationClip> promptClip(const char* name, float fromAlpha, float toAlpha, float seconds) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    clip->addAlphaCurve("", {{0.0f, fromAlpha}, {seconds, toAlpha}});
    const float hidden = 0.8f;
    const float fromScale = fromAlpha > 0.5f ? 1.0f : hidden;
    const float toScale = toAlpha > 0.5f ? 1.0f : hidden;
    clip->addScaleCurve("", {{0.0f, {fromScale, fromScale, 1.0f}}, {seconds, {toScale, toScale, 1.0f}}});
    return clip;
}

Controller buildPrompt(const char* name, const char* show, const char* hide) {
    using C = CameraAnimations;
    auto c = std::make_shared<eng::AnimatorController>(name);
    c->addTrigger(show).addTrigger(hide);
    // Both keys sit at time 0 with equal values, which makes a fixed pose: alpha 0, scale 0.8.
    c->addState(C::kPromptHidden, promptClip("PromptHidden", 0.0f, 0.0f, 0.0f));
    c->addState(C::kPromptShown, promptClip("PromptIn", 0.0f, 1.0f, C::kPromptFade));
    c->addState(C::kPromptLeaving, promptClip("PromptOut", 1.0f, 0.0f, C::kPromptFade));
    c->setEntryState(C::kPromptHidden);
    c->findState(C::kPromptHidden)->addTransition(C::kPromptShown).when(eng::ConditionMode::If, show);
    // A show during the fade-out brings the prompt back. No transition leads from leaving to
    // hidden: the leaving clip already ends in the hidden pose, and both states wait for the same
    // trigger.
    c->findState(C::kPromptLeaving)->addTransition(C::kPromptShown).when(eng::ConditionMode::If, show);
    c->findState(C::kPromptShown)->addTransition(C::kPromptLeaving).when(eng::ConditionMode::If, hide);
    return c;
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> CameraAnimations::mainCameraZoom() {
    static const Controller kController = buildZoom();
    return kController;
}

std::shared_ptr<const eng::AnimatorController> CameraAnimations::readyImage() {
    static const Controller kController = buildPrompt("ReadyImage", animparams::kReadyTrig, animparams::kUnreadyTrig);
    return kController;
}

std::shared_ptr<const eng::AnimatorController> CameraAnimations::readyText() {
    static const Controller kController =
        buildPrompt("ReadyText", animparams::kReadyTextTrig, animparams::kUnreadyTextTrig);
    return kController;
}

std::shared_ptr<const eng::AnimatorController> CameraAnimations::cheerLabel() {
    // These trigger names are literals, not animparams constants, so code that sets them must use
    // the same spelling.
    static const Controller kController = buildPrompt("CheerLabel", "Entry", "Exit");
    return kController;
}
