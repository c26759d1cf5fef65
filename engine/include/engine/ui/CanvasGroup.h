#pragma once
/// Fades and gates a UI subtree: alpha multiplies into every graphic below; with
/// `interactable` off its buttons do not click; with `blocksRaycasts` off pointers pass through.
/// Groups nest multiplicatively (alpha) and conjunctively (the switches).
#include "engine/core/Component.h"

namespace eng {

class CanvasGroup : public Component {
public:
    /// 0..1. Default 1.
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace eng
