/*
 * Copies an image's enabled flag to a text; `awake` runs `lateUpdate` once itself, so the text
 * starts out in the right state.
 */
#include "game/ui/TextFollowsImage.h"

#include "engine/core/GameObject.h"

void TextFollowsImage::awake() {
    if (!text.get()) text = getComponent<eng::Text>();
    lateUpdate();
}

void TextFollowsImage::lateUpdate() {
    eng::Text* t = text.get();
    if (!t) return;
    const eng::Image* img = image.get();
    const bool shown = img && img->enabled();
    if (t->enabled() != shown) t->setEnabled(shown);
}
