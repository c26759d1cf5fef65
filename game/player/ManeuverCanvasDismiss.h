#pragma once
#include "engine/core/Behaviour.h"

/// Hides the swipe-bar canvas ("ManeuverCanvas") on creation; the match manager shows it again
/// once the camera has zoomed in at the start of a game.
class ManeuverCanvasDismiss : public eng::Behaviour {
public:
    void awake() override;
};
