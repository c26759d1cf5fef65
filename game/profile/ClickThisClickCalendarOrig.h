#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

/// A second button for the calendar: presses the original one.
class ClickThisClickCalendarOrig : public eng::Behaviour {
public:
    eng::Ref<eng::Button> OriginalCalendarBtn;

    ClickThisClickCalendarOrig();
    void clickThisClickThat();
};
