/*
 * Adapts the shared image and text builders to menu use. Plain images and texts are forwarded with
 * small changes, while buttons and full-screen layers are composed from these local versions. A
 * button's caption is therefore a text that takes no taps.
 */
#include "scenes/pieces/UiBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "scenes/pieces/UiElements.h"

namespace scenes::pieces::uib {

eng::Image* image(eng::Transform& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size, const char* sprite,
                  eng::Color color) {
    // The qualifier picks the shared builder; an unqualified call would find this namespace's own
    // function.
    return pieces::image(parent, name.c_str(), at, size, sprite, color);
}

eng::Text* text(eng::Transform& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size, int fontSize, std::string s,
                eng::TextAnchor align) {
    eng::Text* t = pieces::text(parent, name.c_str(), at, size, fontSize, std::move(s));
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

eng::Button* button(eng::Transform& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size, const std::string& caption,
                    const char* sprite, int fontSize) {
    eng::Image* bg = image(parent, name, at, size, sprite);
    auto* b = bg->gameObject().addComponent<eng::Button>();
    // The caption box is inset by 20 units at each side and 8 at top and bottom: a 300x100 button
    // gets a 260x84 text.
    eng::Text* t = text(bg->transform(), "Text", {}, {size.x - 40, size.y - 16}, fontSize, caption);
    t->bestFit = true;
    t->minSize = 20;
    t->maxSize = fontSize;
    return b;
}

eng::Image* fullScreen(eng::Transform& parent, const std::string& name, const char* sprite, eng::Color color) {
    eng::Image* img = image(parent, name, {}, {0, 0}, sprite, color);
    // With the anchors on opposite corners, size delta is measured relative to the parent, so zero
    // means exactly the parent's size.
    img->rectTransform().setAnchors({0, 0}, {1, 1});
    img->rectTransform().setSizeDelta({0, 0});
    return img;
}

eng::Text* caption(eng::Button& b) { return b.gameObject().getComponentInChildren<eng::Text>(true); }

}  // namespace scenes::pieces::uib
