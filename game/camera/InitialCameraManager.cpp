/*
 * The old view goes off before the new one comes on, and each object is checked by itself, so a
 * missing one is logged without stopping the other half.
 */
#include "game/camera/InitialCameraManager.h"

#include "engine/core/Log.h"

InitialCameraManager::InitialCameraManager() { TT_OP(InitialCameraManager, setAwake); }

void InitialCameraManager::setAwake() {
    if (eng::GameObject* main = _mainCam.get()) main->setActive(false);
    else eng::Log::error("InitialCameraManager: no main camera object");
    if (eng::GameObject* second = _secondaryCam.get()) second->setActive(true);
    else eng::Log::error("InitialCameraManager: no cut-scene camera object; the cut-scene cannot start");
}
