#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

/// A second button for the settings: presses the original one.
class ClickThisClicksSettingsOrig : public eng::Behaviour {
public:
    eng::Ref<eng::Button> OriginalSettingsBtn;

    ClickThisClicksSettingsOrig();
    void clickThisClickThat();
};
