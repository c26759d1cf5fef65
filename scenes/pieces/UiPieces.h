#pragma once
/// The shared image and text (UiElements.h) and the button built from them (PracticeUi.h):
/// positions and sizes are layout units of the 1920x1080 design.
#include "engine/ui/Button.h"
#include "scenes/pieces/PracticeUi.h"
#include "scenes/pieces/UiElements.h"
