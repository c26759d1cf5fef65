/*
 * A press sets a direction, the physics step combines it with the camera's x to choose a target,
 * and the matching shift flag then starts a one-step routine per physics step until the routine
 * sees its end and clears the flag. The shift flags outlast the choice, so a shift carries on
 * through the stretch between the positions.
 */
#include "game/camera/PanCamLeftNRight_II.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/camera/MatchCameraPoses.h"

PanCamLeftNRight_II::PanCamLeftNRight_II() {
    TT_OP(PanCamLeftNRight_II, panCamLeft);
    TT_OP(PanCamLeftNRight_II, panCamRight);
}

void PanCamLeftNRight_II::panCamLeft() {
    _panCamLeft = true;
    _panCamRight = false;
}

void PanCamLeftNRight_II::panCamRight() {
    _panCamRight = true;
    _panCamLeft = false;
}

float PanCamLeftNRight_II::cameraX_() {
    if (eng::GameObject* cam = theMainCamera.get()) return cam->transform().position().x;
    if (!warnedCamera_) {
        warnedCamera_ = true;
        eng::Log::error("PanCamLeftNRight_II on '", name(), "': no main camera to read the view position from");
    }
    return 0.0f;
}

void PanCamLeftNRight_II::fixedUpdate() {
    const float x = cameraX_();
    const bool centre = x >= -kCentreHalfWidth && x <= kCentreHalfWidth;
    // Between 0.05 and 1.75 on either side neither test matches, so a press made there waits while
    // the running shift goes on. Left pressed at x = 1.0 on the way right takes effect from 1.75,
    // and the view turns back to the centre.
    if (_panCamLeft) {
        if (centre) {
            shiftToFarLeftNow = true;
        } else if (x >= kFarSide) {
            // The shift to the right may still be running between 1.75 and 1.8; left set, it would
            // pull against the shift to the centre.
            shiftToFarRightNow = false;
            shiftToCenterNow = true;
        }
    } else if (_panCamRight) {
        if (centre) {
            shiftToFarRightNow = true;
        } else if (x <= -kFarSide) {
            shiftToCenterNow = true;
            shiftToFarLeftNow = false;
        }
    }
    if (shiftToFarRightNow) startRoutine(shiftToFarRight());
    if (shiftToCenterNow) startRoutine(shiftToCenter());
    if (shiftToFarLeftNow) startRoutine(shiftToFarLeft());
}

void PanCamLeftNRight_II::stepTowardsYaw_(float yaw) {
    eng::GameObject* holder = CameraHolder.get();
    if (!holder) {
        if (!warnedHolder_) {
            warnedHolder_ = true;
            eng::Log::error("PanCamLeftNRight_II on '", name(), "': no camera holder to turn");
        }
        return;
    }
    eng::Transform& t = holder->transform();
    // With a 0.02 s step the factor is 0.1, so each step covers about a tenth of the turn that is
    // left and the motion slows near the target. The ends are therefore thresholds on the camera's
    // x, not an exact yaw.
    t.setRotation(eng::Quat::lerp(t.rotation(), eng::Quat::euler(0.0f, yaw, 0.0f), eng::Time::fixedDeltaTime() * kShiftSpeed));
}

// Each routine checks its end right after its step, so the step that reaches a position also
// stops the press there: a press from the far side stops at the centre.
eng::Routine PanCamLeftNRight_II::shiftToFarRight() {
    stepTowardsYaw_(-kFarYaw);
    if (cameraX_() >= kFarEnd) {
        _panCamRight = false;
        shiftToFarRightNow = false;
    }
    co_await eng::waitRealtime(matchcam::kStepPause);
}

eng::Routine PanCamLeftNRight_II::shiftToCenter() {
    stepTowardsYaw_(0.0f);
    if (inCentre_()) {
        // With a direction still set, the next physics step would find the view in the centre and
        // start a shift to the far side.
        _panCamLeft = false;
        _panCamRight = false;
        shiftToCenterNow = false;
    }
    co_await eng::waitRealtime(matchcam::kStepPause);
}

eng::Routine PanCamLeftNRight_II::shiftToFarLeft() {
    stepTowardsYaw_(kFarYaw);
    if (cameraX_() <= -kFarEnd) {
        _panCamLeft = false;
        shiftToFarLeftNow = false;
    }
    co_await eng::waitRealtime(matchcam::kStepPause);
}
