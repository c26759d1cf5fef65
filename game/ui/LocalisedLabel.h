#pragma once
#include "engine/core/Behaviour.h"
#include "game/ui/LocalisedText.h"

/// A text written once on creation in the current language from its table.
class LocalisedLabel : public eng::Behaviour {
public:
    /// The table (set-up; a static table that outlives the scene).
    const LocalisedTexts* texts = nullptr;
    void awake() override;
};
