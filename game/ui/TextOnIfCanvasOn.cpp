/*
 * Copies its parent canvas's enabled flag to two texts every frame; without a canvas they are off.
 */
#include "game/ui/TextOnIfCanvasOn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void TextOnIfCanvasOn::update() {
    const auto* c = getComponentInParent<eng::Canvas>();
    const bool on = c && c->enabled();
    for (auto& r : retryexitText)
        if (eng::Text* t = r.get()) t->setEnabled(on);
}
