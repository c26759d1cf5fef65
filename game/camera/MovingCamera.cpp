/*
 * Relays two view requests to another object by message, under the same names it registers for
 * itself. Both go through one sender, which logs a missing target or a message that nobody took.
 */
#include "game/camera/MovingCamera.h"

#include "engine/core/Log.h"
#include "game/core/Names.h"

MovingCamera::MovingCamera() {
    op(messages::kMoveCameraBack, &MovingCamera::moveCameraBack);
    op(messages::kMoveCameraForward, &MovingCamera::moveCameraForward);
}

void MovingCamera::moveCameraBack() { send_(messages::kMoveCameraBack); }

void MovingCamera::moveCameraForward() { send_(messages::kMoveCameraForward); }

void MovingCamera::send_(const char* message) {
    eng::GameObject* cam = MainCam.get();
    if (!cam) {
        eng::Log::error("MovingCamera on '", name(), "': no main camera object to send ", message, " to");
        return;
    }
    // Pointed at its own object it would receive its own message again.
    if (sending_) return;
    // Held only for the length of the send, so an inner call that comes back here returns at once
    // and later requests still pass.
    sending_ = true;
    const int received = cam->sendMessage(message);
    sending_ = false;
    if (received == 0) eng::Log::warning("MovingCamera: nothing on '", cam->name(), "' took ", message);
}
