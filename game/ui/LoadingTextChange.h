#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// The loading page's press-anywhere line, in the current language, blinking between yellow and
/// white every `colourChangeDelayTime` seconds for as long as it is shown.
class LoadingTextChange : public eng::Behaviour {
public:
    /// The line (the object's own text when not set).
    eng::Ref<eng::Text> _text;
    eng::Color _yellow{1.0f, 0.86f, 0.1f, 1.0f};
    eng::Color _white = eng::Color::white();
    float colourChangeDelayTime = 1.0f;

    void awake() override;

private:
    eng::Routine blink();
};
