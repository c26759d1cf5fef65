/*
 * Pointer events and plain calls only set flags; the physics step reads them and does the turning.
 * A turn needs both PointerDown and a direction, so a direction set on its own waits until the
 * pointer is down.
 */
#include "game/camera/PanCamLeftNRight.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

PanCamLeftNRight::PanCamLeftNRight() {
    TT_OP(PanCamLeftNRight, mannualTurnPointerDownToTrue);
    TT_OP(PanCamLeftNRight, mannualTurnPointerDownToFalse);
    TT_OP(PanCamLeftNRight, panCamLeft);
    TT_OP(PanCamLeftNRight, panCamRight);
}

void PanCamLeftNRight::onPointerDown(const eng::PointerEventData&) {
    if (pressDirection_ == Press::Left) panCamLeft();
    if (pressDirection_ == Press::Right) panCamRight();
    PointerDown = true;
}

void PanCamLeftNRight::onPointerUp(const eng::PointerEventData&) {
    PointerDown = false;
    _panCamLeft = false;
    _panCamRight = false;
}

void PanCamLeftNRight::mannualTurnPointerDownToTrue() { PointerDown = true; }
void PanCamLeftNRight::mannualTurnPointerDownToFalse() { PointerDown = false; }
void PanCamLeftNRight::panCamLeft() { _panCamLeft = true; }
void PanCamLeftNRight::panCamRight() { _panCamRight = true; }

void PanCamLeftNRight::fixedUpdate() {
    if (!PointerDown) return;
    const float step = eng::Time::fixedDeltaTime() * kTurnRate;
    bool changed = false;
    // Left is tested first and wins when both flags are set. The limit is checked before the step,
    // so yaw can pass it by less than one step: at 0.02 s a step is 0.6 degrees, and a pan from 0
    // stops at about 31.2.
    if (_panCamLeft) {
        if (yRotation < kLimit) { yRotation += step; changed = true; }
    } else if (_panCamRight) {
        if (yRotation > -kLimit) { yRotation -= step; changed = true; }
    }
    if (!changed) return;
    if (eng::GameObject* holder = CameraHolder.get()) {
        // Writes the whole orientation from yRotation, so the holder's pitch and roll become 0 and
        // a yaw set elsewhere is replaced.
        holder->transform().setEulerAngles({0.0f, yRotation, 0.0f});
    } else if (!warned_) {
        warned_ = true;
        eng::Log::error("PanCamLeftNRight on '", name(), "': no camera holder to turn");
    }
}
