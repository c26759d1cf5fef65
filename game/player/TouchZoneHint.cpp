/*
 * Colours a hint by where the fingers are, frame by frame. update goes through the touches and
 * passes each zone's result to paint and showThumbText, while the traits settle at compile time
 * which zone is green.
 */
#include "game/player/TouchZoneHint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"

template <class Traits>
void TouchZoneHint<Traits>::update() {
    const float h = static_cast<float>(eng::Screen::height());
    const int count = eng::Input::getTouchCount();
    // Each touch in a counted zone repaints, so with several fingers down the last one in the list
    // wins. With no touch the previous colours stay.
    for (int i = 0; i < count; ++i) {
        const float y = eng::Input::getTouch(i).position.y;
        // On a screen 1000 high the limits are 400 and 100: a touch at 500 is upper, one at 300 is
        // middle and one at 80 changes nothing.
        if (y > kUpperFrom * h) {
            paint(Traits::kUpperGreen ? _green : _white);
            showThumbText(true);
        } else if (y > kMiddleFrom * h) {
            paint(Traits::kUpperGreen ? _white : _green);
            showThumbText(false);
        }
    }
}

template <class Traits>
void TouchZoneHint<Traits>::paint(const eng::Color& c) {
    if (eng::Image* image = getComponent<eng::Image>()) image->color = c;
    if (eng::Text* text = getComponentInChildren<eng::Text>()) text->color = c;
}

template <class Traits>
void TouchZoneHint<Traits>::showThumbText(bool shown) {
    // Compiled out for hints without the thumb text, so they skip the tag lookup.
    if constexpr (Traits::kThumbText) {
        eng::GameObject* go = eng::GameObject::findWithTag(tags::kThumbReturnText);
        if (eng::Text* text = go ? go->getComponent<eng::Text>() : nullptr) text->setEnabled(shown);
    }
}

// The template bodies are in this source file, so a new traits type needs its own instantiation
// here or it will not link.
template class TouchZoneHint<DetectTouchPosTraits>;
template class TouchZoneHint<DetectTouchPos2Traits>;
