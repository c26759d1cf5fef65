#include "scenes/pieces/PracticeUi.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/ui/Ui.h"

namespace scenes::pieces::ui {

eng::Image* fill(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, eng::Color color) {
    return image(parent, name, at, size, nullptr, color);
}

eng::Button* button(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const std::string& caption,
                    const char* sprite, int fontSize) {
    return captionButton(parent, name, at, size, caption, sprite, fontSize);
}

eng::Canvas* canvas(const char* name, int sortingOrder, bool enabled) {
    eng::GameObject* go = eng::ui::createCanvas(name, sortingOrder);
    auto* c = go->getComponent<eng::Canvas>();
    c->setEnabled(enabled);
    return c;
}

eng::AudioSource* sound(eng::GameObject& go, const char* clipPath, bool loop) {
    auto* source = go.addComponent<eng::AudioSource>();
    source->setClip(eng::Resources::loadShared<eng::AudioClip>(clipPath));
    source->setPlayOnAwake(false);
    source->setLoop(loop);
    return source;
}

}  // namespace scenes::pieces::ui
