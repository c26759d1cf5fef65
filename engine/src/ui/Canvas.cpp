/*
 * Works out a canvas's scale and its place among nested canvases, and registers it with the
 * UiModule while it is enabled. The hierarchy queries share canvasAbove, which finds the nearest
 * canvas on an ancestor.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace eng {

namespace {
const Canvas* canvasAbove(const Canvas& c) {
    for (const Transform* t = c.transform().parent(); t; t = t->parent())
        if (const Canvas* p = t->gameObject().getComponent<Canvas>()) return p;
    return nullptr;
}
}  // namespace

float Canvas::scaleFactor() const {
    return scaleFactorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

float Canvas::scaleFactorFor(float screenWidth, float screenHeight) const {
    float s = 1.0f;
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        s = constantScaleFactor;
    } else if (screenWidth > 0 && screenHeight > 0 && referenceResolution.x > 0 && referenceResolution.y > 0) {
        // With a 1920x1080 reference and a 3840x1080 screen, sw is 2 and sh is 1: Expand gives 1,
        // Shrink gives 2, and an even match gives 2^0.5, about 1.41.
        const float sw = screenWidth / referenceResolution.x, sh = screenHeight / referenceResolution.y;
        switch (screenMatchMode) {
            case CanvasScreenMatchMode::Expand: s = std::min(sw, sh); break;
            case CanvasScreenMatchMode::Shrink: s = std::max(sw, sh); break;
            case CanvasScreenMatchMode::MatchWidthOrHeight:
                // Log-space blend, so a screen twice as wide and half as high keeps scale 1.
                s = std::exp2(mathf::lerpUnclamped(std::log2(sw), std::log2(sh), mathf::clamp01(matchWidthOrHeight)));
                break;
        }
    }
    // RectTransform divides the screen size by this value, so zero, negative and non-finite
    // results fall back to 1.
    return (std::isfinite(s) && s > 0) ? s : 1.0f;
}

int Canvas::layer() const { return gameObject().layer(); }

bool Canvas::isRootCanvas() const { return canvasAbove(*this) == nullptr; }

const Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* p = canvasAbove(*c)) c = p;
    return c;
}

// Climbs to the nearest canvas that overrides sorting, itself included, or else to the root.
// UiModule sorts a canvas separately only when this returns the canvas itself.
const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        const Canvas* p = canvasAbove(*c);
        if (!p) break;
        c = p;
    }
    return c;
}

void Canvas::onAttach_() { RectTransform::ensure(gameObject()); }

void Canvas::onWorldEnable_() {
    if (Engine::exists()) Engine::get().module<UiModule>().addCanvas(this);
}

void Canvas::onWorldDisable_() {
    if (!Engine::exists()) return;
    if (auto* m = Engine::get().findModule<UiModule>()) m->removeCanvas(this);
}

}  // namespace eng
