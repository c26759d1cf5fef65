/*
 * Creates images, texts and buttons as interface elements under a given parent. A button is an
 * image carrying the button component, with a text of the same size as its child. Texts are taken
 * out of ray casts, so a tap on a caption reaches the button's image beneath it.
 */
#include "scenes/pieces/UiPieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"

namespace scenes::pieces::ui {

eng::Image* image(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const char* sprite, eng::Color color) {
    eng::GameObject* go = eng::ui::createElement(name, parent, at, size);
    auto* img = go->addComponent<eng::Image>();
    // A null sprite name skips the load and leaves a plain area of the given colour.
    img->sprite = sprite ? eng::Resources::load<eng::Sprite>(sprite) : nullptr;
    img->color = color;
    return img;
}

eng::Text* text(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, int fontSize, std::string s) {
    eng::GameObject* go = eng::ui::createElement(name, parent, at, size);
    auto* t = go->addComponent<eng::Text>();
    t->fontSize = fontSize;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    t->setText(std::move(s));
    return t;
}

eng::Button* button(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const std::string& caption,
                    const char* sprite, int fontSize) {
    eng::Image* bg = image(parent, name, at, size, sprite);
    auto* b = bg->gameObject().addComponent<eng::Button>();
    // The caption is parented to the background, so it moves with the button.
    text(bg->transform(), "Text", {}, size, fontSize, caption);
    return b;
}

}  // namespace scenes::pieces::ui
