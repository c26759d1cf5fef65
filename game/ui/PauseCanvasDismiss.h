#pragma once
#include "engine/core/Behaviour.h"

/// A scene that starts paused-looking: on creation the pause canvas ("PauseCanvas") goes off,
/// the paddle input and its mesh go, and the paddle-visibility manager stops.
class PauseCanvasDismiss : public eng::Behaviour {
public:
    void awake() override;
};
