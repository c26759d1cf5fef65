#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A dark plate behind a prompt, so the words read over the court and the crowd: shown only
/// while its text is drawn with something other than blanks.
class PromptPlate : public eng::Behaviour {
public:
    /// The prompt and the plate image drawn under it (set-up).
    eng::Ref<eng::Text> prompt;
    eng::Ref<eng::Image> plate;

    void lateUpdate() override;
};
