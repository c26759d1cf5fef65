#pragma once
/// The locked message of the lesson and legends menus: a plate with one line, hidden until a tap
/// on a locked start shows it; it takes no taps itself.
#include <string>

#include "scenes/pieces/UiElements.h"

namespace scenes::pieces {

inline eng::GameObject& lockedMessage(eng::Transform& parent, const char* name, eng::Vec2 at, const std::string& words) {
    eng::Image* plate = image(parent, name, at, {860, 130}, "Sprites/Panel", eng::Color::rgb8(120, 24, 30, 240));
    plate->raycastTarget = false;
    eng::Text* line = text(plate->transform(), "Text", {0, 0}, {800, 110}, 44, words, eng::Color::rgb8(255, 236, 200));
    line->raycastTarget = false;
    plate->gameObject().setActive(false);
    return plate->gameObject();
}

}  // namespace scenes::pieces
