#pragma once
/// The menu pieces' builders on top of the shared image and text (UiElements.h): an image may be
/// a plain fill, texts take no taps, buttons carry a fitted caption, and full-screen layers.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"


namespace scenes::pieces::uib {

eng::Image* image(eng::Transform& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size, const char* sprite,
                  eng::Color color = eng::Color::white());
eng::Text* text(eng::Transform& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size, int fontSize,
                std::string s, eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
/// A sprite button with its caption as the child "Text" (best fit down to 20 units).
eng::Button* button(eng::Transform& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size, const std::string& caption,
                    const char* sprite, int fontSize = 44);
/// An image stretched over the whole parent (`sprite` may be nullptr for a plain fill).
eng::Image* fullScreen(eng::Transform& parent, const std::string& name, const char* sprite, eng::Color color);
/// The caption text of a button built by `button`.
eng::Text* caption(eng::Button& b);

}  // namespace scenes::pieces::uib
