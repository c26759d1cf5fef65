#pragma once
/// What the runner asks of the loaded scene's user interface: finding an object by name, tag
/// or path, whether a tap at its centre would press it now, and every object a tap would press.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace eng {
class GameObject;
}

namespace app {

struct UiObjectInfo {
    std::string name;
    std::string path;
    /// Screen pixels from the bottom-left corner.
    eng::Rect rect;
    /// The first active text on or below it; empty when none.
    std::string text;
};

/// An active object found by path or name first, then by tag; nullptr when none.
eng::GameObject* findUiObject(std::string_view nameTagOrPath);
/// "Root/Child/Leaf".
std::string pathOf(const eng::GameObject& go);
/// Where a tap on the object lands: the centre of its part on the screen.
eng::Vec2 tapPoint(const eng::GameObject& go);
/// The reason a tap at the object's on-screen centre would not reach it now (hidden, off the
/// screen, not interactable, covered by another graphic, input off); empty when it would.
std::string whyNotTappable(const eng::GameObject& go);
/// Every button a tap at its centre would press now, in scene order.
std::vector<UiObjectInfo> interactableObjects();
/// The description of one object.
UiObjectInfo describe(const eng::GameObject& go);

}  // namespace app
