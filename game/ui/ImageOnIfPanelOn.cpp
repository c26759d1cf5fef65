/*
 * Copies a panel image's visibility to an image or text on each physics step.
 */
#include "game/ui/ImageOnIfPanelOn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
// An unset panel counts as off, which hides the follower.
bool panelOn(const eng::Ref<eng::Image>& panel) {
    const eng::Image* img = panel.get();
    return img && img->isActiveAndEnabled();
}
}  // namespace

void ImageOnIfPanelOn::fixedUpdate() {
    if (auto* img = getComponent<eng::Image>()) img->setEnabled(panelOn(panelImage));
}

void TextOnIfPanelOn::fixedUpdate() {
    if (auto* t = getComponent<eng::Text>()) t->setEnabled(panelOn(panelImage));
}
