/*
 * Gives a graphic its rectangle, canvas and final colour, adding a RectTransform to the object
 * when it lacks one.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::onAttach_() { RectTransform::ensure(gameObject()); }

RectTransform& Graphic::rectTransform() const { return *RectTransform::ensure(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

Color Graphic::drawColor() const {
    Color c = color;
    if (const Button* b = gameObject().getComponent<Button>(); b && (!b->targetGraphic || b->targetGraphic == this))
        c = c * b->currentTint();
    // Group alphas multiply up the hierarchy: two nested groups at 0.5 leave a quarter of the
    // graphic's own alpha.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const auto* g = t->gameObject().getComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) c.a *= g->alpha;
    return c;
}

}  // namespace eng
