#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Draws `text` only while `image` is enabled: the words on a word image (the result words
/// are shown and hidden by enabling their image alone, which leaves child graphics drawn).
/// Checked in `lateUpdate`, so a switch made during the frame shows in the same frame.
class TextFollowsImage : public eng::Behaviour {
public:
    /// The image whose enabled flag is followed (set-up).
    eng::Ref<eng::Image> image;
    /// The text shown with it; the object's own text when not set up.
    eng::Ref<eng::Text> text;

    void awake() override;
    void lateUpdate() override;
};
