#pragma once
/// The scene's one pointer router. Without an enabled EventSystem nothing in the UI is
/// clicked (touches still reach the game; UI never consumes them). Scene loads disable it so
/// a second tap cannot press a button of the scene that is leaving.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class EventSystem : public Component {
public:
    /// The event system of the loaded scene (the last one enabled), or nullptr.
    static EventSystem* current();
    /// True when the touch `pointerId` of this frame is over a hit-able graphic of an enabled
    /// canvas with an enabled raycaster. False for unknown pointers or without an event system.
    static bool isPointerOverUI(int pointerId);
    /// True when the screen point is over such a graphic.
    static bool isScreenPointOverUI(Vec2 screen);

protected:
    void onWorldEnable_() override;
    void onWorldDisable_() override;
};

}  // namespace eng
