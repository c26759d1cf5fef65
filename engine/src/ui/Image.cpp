/*
 * Guards the fill amount, dropping non-finite values and clamping the rest to 0 to 1, and sizes
 * the rectangle to the active sprite, if there is one.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Image::setFillAmount(float amount) {
    if (!std::isfinite(amount)) {
        Log::error("Image '", name(), "': non-finite fillAmount ignored");
        return;
    }
    fillAmount_ = mathf::clamp01(amount);
}

void Image::setNativeSize() {
    if (const Sprite* s = activeSprite())
        rectTransform().setSize({static_cast<float>(s->width), static_cast<float>(s->height)});
}

}  // namespace eng
