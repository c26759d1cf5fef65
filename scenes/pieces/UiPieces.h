#pragma once
/// A button with a centred caption (its child "Text") on a button sprite, built from the shared
/// image and text elements. Positions and sizes are layout units of the 1920x1080 design.
#include <string>

#include "engine/ui/Button.h"
#include "scenes/pieces/UiElements.h"

namespace scenes::pieces::ui {

inline eng::Button* button(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const std::string& caption,
                           const char* sprite = "Sprites/Button_Green", int fontSize = 40) {
    eng::Image* bg = image(parent, name, at, size, sprite);
    auto* b = bg->gameObject().addComponent<eng::Button>();
    text(bg->transform(), "Text", {}, size, fontSize, caption);
    return b;
}

}  // namespace scenes::pieces::ui
