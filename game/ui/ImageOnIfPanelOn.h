#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

/// Its own image (or text, `TextOnIfPanelOn`) follows the image `panelImage`, every physics step.
class ImageOnIfPanelOn : public eng::Behaviour {
public:
    eng::Ref<eng::Image> panelImage;
    /// Also at creation, so it never shows for the frame before the first step.
    void awake() override { fixedUpdate(); }
    void fixedUpdate() override;
};

class TextOnIfPanelOn : public eng::Behaviour {
public:
    eng::Ref<eng::Image> panelImage;
    void fixedUpdate() override;
};
