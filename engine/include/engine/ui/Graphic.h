#pragma once
/// Base of the drawable UI elements (Image, Text): colour and click-target switch.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    /// Tint with alpha, 0..1. Default white.
    Color color = Color::white();
    /// Whether pointer clicks stop at this graphic. Default true.
    bool raycastTarget = true;

    /// Sets `color.a`.
    void setAlpha(float a) { color.a = a; }
    /// The object's RectTransform (added on attach when missing).
    RectTransform& rectTransform() const;
    /// Nearest canvas above (or on) this object, or nullptr.
    Canvas* canvas() const;
    /// Colour as drawn: color x the button tint x the alpha of the enclosing CanvasGroups.
    Color drawColor() const;

protected:
    void onAttach_() override;
};

}  // namespace eng
