#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// The cut-scene's skip button: jumps from any shot straight to the main camera at the start of
/// its descent. The versus picture and the overlays are left as they are.
class Skip_Cut_Scene : public eng::Behaviour {
public:
    Skip_Cut_Scene();

    /// The cut-scene camera's object (set-up).
    eng::Ref<eng::GameObject> _SecCam;
    /// The main camera's object (set-up).
    eng::Ref<eng::GameObject> _mainCam;
    /// The flags of the second shot (set-up).
    eng::Ref<eng::GameObject> _Flags;

    /// Moves the sound listener to the main camera, hides the flags and the cut-scene camera, puts
    /// the main camera at (0, 4.67, -3.63) and activates it.
    void skip_Cut_Scene();
};
