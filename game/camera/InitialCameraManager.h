#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Switches from the main camera to the cut-scene camera when a legend match leaves its entry
/// canvas; activating the second camera starts its cut-scene.
class InitialCameraManager : public eng::Behaviour {
public:
    InitialCameraManager();

    /// The main camera's object (set-up).
    eng::Ref<eng::GameObject> _mainCam;
    /// The cut-scene camera's object (set-up).
    eng::Ref<eng::GameObject> _secondaryCam;

    /// Deactivates `_mainCam` and activates `_secondaryCam`. Missing objects are logged.
    void setAwake();
};
