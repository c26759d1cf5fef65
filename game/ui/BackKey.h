#pragma once
/// The back key (the device back key arrives as Escape) and the button press it stands for.
#include "engine/ui/Button.h"

namespace backkey {

/// Escape went down this frame and the scene still takes input (no load requested).
bool wentDown();
/// Escape is held and the scene still takes input.
bool held();
/// Presses `button` (its click handlers run when it is interactable); false without one.
bool press(eng::Button* button);
/// True when the canvas on or above `go` and every canvas above it are enabled.
bool canvasShown(const eng::GameObject& go);

}  // namespace backkey
