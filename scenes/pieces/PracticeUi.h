#pragma once
/// Small UI builders of the practice scenes and menus (layout units of the 1920x1080
/// reference, origin at the screen centre).
#include <string>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "scenes/pieces/UiElements.h"

namespace eng {
class Animator;
class AudioSource;
class Button;
class Canvas;
class Image;
class Text;
}  // namespace eng

namespace scenes::pieces::ui {

// The shared image and text (UiElements.h), so `ui::image` and `ui::text` read as before.
using pieces::image;
using pieces::text;
/// A plain colour fill (no sprite frame).
eng::Image* fill(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, eng::Color color);
/// A button image with its caption as the child "Text".
eng::Button* button(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const std::string& caption,
                    const char* sprite = "Sprites/Button_Green", int fontSize = 40);
/// A root canvas; `enabled` false keeps it hidden until code enables it.
eng::Canvas* canvas(const char* name, int sortingOrder, bool enabled = true);
eng::AudioSource* sound(eng::GameObject& go, const char* clipPath, bool loop = false);
/// "FadeCanvas" over everything: a full-screen black that blinks over a cut (in 0.15 s, out by
/// 0.6 s) on the trigger "BlackOutTrig"; returns its animator.
eng::Animator* blackBlink();

}  // namespace scenes::pieces::ui
