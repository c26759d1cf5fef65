#pragma once
/// A sprite drawn in its RectTransform, optionally 9-sliced or partly filled.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    /// The picture; nullptr draws a plain rectangle of `color`.
    const Sprite* sprite = nullptr;
    /// Drawn instead of `sprite` while set.
    const Sprite* overrideSprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Start edge/corner of the fill (0..3 as in bottom/left/top/right). Default 0.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Keep the sprite's aspect inside the rectangle. Default false.
    bool preserveAspect = false;

    /// `overrideSprite` if set, else `sprite`.
    const Sprite* activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    /// Shown fraction for Filled images, 0..1. Default 1.
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1; a non-finite value is logged and ignored.
    void setFillAmount(float amount);
    /// Sets the RectTransform size to the active sprite's pixel size.
    void setNativeSize();

private:
    float fillAmount_ = 1.0f;
};

}  // namespace eng
