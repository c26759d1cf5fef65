/*
 * Finds the first shown button in an innermost-first list each frame and presses it on Escape if
 * the same button was found the frame before.
 */
#include "game/ui/BackKeyChain.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ui/BackKey.h"

eng::Button* BackKeyChain::innermostShown_() const {
    for (const eng::Ref<eng::Button>& ref : buttons) {
        eng::Button* b = ref.get();
        if (b && b->gameObject().activeInHierarchy() && backkey::canvasShown(b->gameObject())) return b;
    }
    return nullptr;
}

void BackKeyChain::update() {
    const uint64_t frame = eng::Time::frameCount();
    eng::Button* b = innermostShown_();
    // The button is compared as well as the frame: a press that opens an inner layer changes the
    // button found, so that press cannot close the layer again.
    const bool shownBefore = b && b == shownLast_ && shownAtFrame_ + 1 == frame;
    shownLast_ = b;
    shownAtFrame_ = frame;
    if (shownBefore && backkey::wentDown()) backkey::press(b);
}
