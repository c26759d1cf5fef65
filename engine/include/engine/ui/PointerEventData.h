#pragma once
/// What a pointer event carries to the behaviours that handle it.
#include "engine/math/Math.h"

namespace eng {

class GameObject;

struct PointerEventData {
    /// Touch finger id.
    int pointerId = 0;
    /// Pixels from the bottom-left corner.
    Vec2 position;
    /// Where the pointer went down.
    Vec2 pressPosition;
    /// The graphic's object hit under the pointer (may be a child of the handler's object).
    GameObject* hitObject = nullptr;
};

}  // namespace eng
