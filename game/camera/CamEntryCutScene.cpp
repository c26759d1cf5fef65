/*
 * Plays the shots from fixedUpdate, where flags pass control from one stage to the next. The flag
 * checks run top to bottom, so the step that ends the dolly also sets up the second shot and
 * starts the first zoom-out pull. Each later step starts another CamZoomOut until one of them
 * finds the camera far enough and hands over.
 */
#include "game/camera/CamEntryCutScene.h"

#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/camera/CameraHandOver.h"

namespace {

// An unset reference is logged with its field name and skipped, so the rest of the set-up still
// runs.
void setActiveLogged(const eng::Ref<eng::GameObject>& ref, bool active, const char* field) {
    if (eng::GameObject* go = ref.get()) go->setActive(active);
    else eng::Log::error("CamEntryCutScene: no ", field, " object");
}

}  // namespace

void CamEntryCutScene::start() {
    const std::pair<const eng::Ref<eng::GameObject>*, const char*> overlays[] = {
        {&_leftScore, "_leftScore"}, {&_rightScore, "_rightScore"}, {&_hitCounts, "_hitCounts"},
        {&_swipe_Bar, "_swipe_Bar"}, {&_swipe_Handle, "_swipe_Handle"}};
    for (const auto& [ref, field] : overlays) setActiveLogged(*ref, false, field);
    setActiveLogged(_LiveCanvas, true, "_LiveCanvas");
    transform().setPosition(kDollyStart);
    transform().setEulerAngles(kDollyEuler);
    if (TouchScreen* swipe = _TouchScreen_Script.get()) swipe->setEnabled(false);
    else eng::Log::error("CamEntryCutScene: no court-depth swipe to switch off");
    if (InputControls4StadiumV* input = _InputControls4StadiumV.get()) input->setEnabled(false);
    else eng::Log::error("CamEntryCutScene: no paddle input to switch off");
}

void CamEntryCutScene::fixedUpdate() {
    eng::Transform& t = transform();
    // Going from 5.336 to below -6.3 at 0.025 m a step takes about 466 steps.
    if (justStarted && t.position().z >= kDollyEndZ) t.setPosition(t.position() + eng::Vec3{0.0f, 0.0f, kDollyStep});
    if (justStarted && t.position().z < kDollyEndZ) {
        justStarted = false;
        _secondShot = true;
        setActiveLogged(_VSimage, false, "_VSimage");
    }
    if (_secondShot) {
        setActiveLogged(_Flags, true, "_Flags");
        t.setPosition(kSecondShotPos);
        t.setEulerAngles(kSecondShotEuler);
        _secondShot = false;
        _camZoomOut = true;
    }
    if (_camZoomOut) startRoutine(CamZoomOut());
}

eng::Routine CamEntryCutScene::CamZoomOut() {
    // At a 0.02 s step each pull covers 2% of the remaining way, so x only nears 0.682; from 0.252
    // it passes 0.64 after about 116 pulls.
    transform().setPosition(eng::Vec3::lerp(transform().position(), kZoomOutTarget, eng::Time::fixedDeltaTime()));
    co_await eng::nextFrame();
    // Earlier instances may already have handed over in this frame.
    if (_camZoomOut && transform().position().x >= kZoomOutEndX) endCutScene_();
}

void CamEntryCutScene::endCutScene_() {
    // With this cleared, CamZoomOut instances still waiting fail their check, so the hand-over
    // runs once.
    _camZoomOut = false;
    if (eng::GameObject* skip = _skip_Button.get()) skip->setActive(false);
    else eng::Log::error("CamEntryCutScene: no _skip_Button object");
    // Comes last because it deactivates this camera's own object.
    matchcam::handOverToMainCamera(&gameObject(), _mainCam.get(), _Flags.get(), "CamEntryCutScene");
}
