#pragma once
/// The locked message of the lesson and legends menus: a plate with one line, hidden until a tap
/// on a locked start shows it; it takes no taps itself.
#include <string>

#include "scenes/pieces/UiElements.h"

namespace scenes::pieces {

inline eng::GameObject& lockedMessage(eng::Transform& parent, const char* name, eng::Vec2 at,
                                      const std::string& words) {
    // Opaque, with a thin gold edge: it sits over the menu's own words for its second.
    eng::Image* edge = image(parent, name, at, {1000, 116}, nullptr, eng::Color::rgb8(255, 220, 90));
    edge->raycastTarget = false;
    image(edge->transform(), "Plate", {0, 0}, {992, 108}, nullptr, eng::Color::rgb8(120, 22, 30))->raycastTarget =
        false;
    eng::Text* line = text(edge->transform(), "Text", {0, 0}, {960, 100}, 42, words, eng::Color::rgb8(255, 240, 210));
    line->raycastTarget = false;
    edge->gameObject().setActive(false);
    return edge->gameObject();
}

}  // namespace scenes::pieces
