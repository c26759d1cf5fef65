#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Turns the menu's click detection off while a confirmation or prompt is up, and back on.
class disableAllOtherButtons : public eng::Behaviour {
public:
    /// The objects toggled by the last call (for inspection).
    std::vector<eng::Ref<eng::GameObject>> gos;

    disableAllOtherButtons();
    /// Inverts the click detector of every active object on the UI layer that has a canvas and
    /// a click detector; twice restores the state before.
    void disableAllOtherCanvas();
};
