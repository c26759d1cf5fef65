#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

/// Highlights the saved speed: on start, in a practice lesson and in the home menu, clicks the
/// speed button of the profile's `speed` (0: `Button100`, 1: `Button80`, 2: `Button60`).
class MannualPressSpeedButton : public eng::Behaviour {
public:
    eng::Ref<eng::Button> Button100;
    eng::Ref<eng::Button> Button80;
    eng::Ref<eng::Button> Button60;

    /// On start rather than awake, so the profile has loaded whatever the creation order.
    void start() override;

private:
    void clickFor(int speed);
};
