#pragma once
/// Small UI building blocks for scene set-ups: an image, a text, a button with a caption.
/// Positions and sizes are layout units of the 1920x1080 design, from the parent's centre.
#include <string>

#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scenes::pieces::ui {

/// An image of the sprite at `sprite` (nullptr: a plain rectangle of `color`).
eng::Image* image(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const char* sprite,
                  eng::Color color = eng::Color::white());
/// A centred text.
eng::Text* text(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, int fontSize, std::string s);
/// A button on a button sprite with a centred caption (its child "Text").
eng::Button* button(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const std::string& caption,
                    const char* sprite = "Sprites/Button_Green", int fontSize = 40);

}  // namespace scenes::pieces::ui
