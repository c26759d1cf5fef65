#pragma once
/// The interface elements every screen piece is made of: an image with a sprite (or a plain
/// fill when `sprite` is nullptr), a centred text and a button of the two, placed in layout units
/// of the 1920x1080 reference. The other builders of the scene pieces go through these.
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace scenes::pieces {

inline eng::Image* image(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const char* sprite,
                         eng::Color color = eng::Color::white()) {
    eng::GameObject* go = eng::ui::createElement(name, parent, at, size);
    auto* img = go->addComponent<eng::Image>();
    img->sprite = sprite ? eng::Resources::load<eng::Sprite>(sprite) : nullptr;
    img->color = color;
    return img;
}

inline eng::Text* text(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, int fontSize, std::string s,
                       eng::Color color = eng::Color::white()) {
    eng::GameObject* go = eng::ui::createElement(name, parent, at, size);
    auto* t = go->addComponent<eng::Text>();
    t->fontSize = fontSize;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->color = color;
    t->setText(std::move(s));
    return t;
}

/// A sprite button with its caption as the child "Text" (the caption lets the touches through).
inline eng::Button* captionButton(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const std::string& caption,
                           const char* sprite, int fontSize = 44) {
    eng::Image* bg = image(parent, name, at, size, sprite);
    auto* b = bg->gameObject().addComponent<eng::Button>();
    text(bg->transform(), "Text", {}, size, fontSize, caption)->raycastTarget = false;
    return b;
}

}  // namespace scenes::pieces
