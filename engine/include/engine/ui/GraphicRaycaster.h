#pragma once
/// Click detection of one canvas: without an enabled one on the canvas's object, its
/// graphics are drawn but never hit.
#include "engine/core/Component.h"

namespace eng {

class GraphicRaycaster : public Component {
public:
    /// Graphics whose colour alpha is below this are not hit. Default 0 (everything).
    float alphaThreshold = 0.0f;
};

}  // namespace eng
