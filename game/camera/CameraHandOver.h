#pragma once
/// The hand-over from a cut-scene camera to the main camera, shared by the cut-scene's end and
/// its skip button.
#include "engine/core/GameObject.h"

namespace matchcam {

/// Moves the sound listener from `from` to `mainCam`, hides `from` and `flags`, puts `mainCam` at
/// the descent's start and activates it. Missing objects are logged (by `who`) and skipped.
void handOverToMainCamera(eng::GameObject* from, eng::GameObject* mainCam, eng::GameObject* flags, const char* who);

}  // namespace matchcam
