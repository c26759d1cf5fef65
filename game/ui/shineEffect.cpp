/*
 * Sweeps a shine across a button for as long as the button can be pressed. `ShineScriptOn` polls
 * the button above it and enables or disables the referenced `shineEffect`, whose `update` does
 * the moving.
 */
#include "game/ui/shineEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void shineEffect::awake() { start_ = transform().localPosition(); }

void shineEffect::update() {
    eng::Vec3 p = transform().position();
    p.x += moveSpeed * eng::Time::deltaTime();
    transform().setPosition(p);
    // The limit and the start are both in local coordinates, although the step above is added to
    // the world position.
    if (transform().localPosition().x >= stopPos) transform().setLocalPosition(start_);
}

void ShineScriptOn::fixedUpdate() {
    const eng::Transform* parent = transform().parent();
    const auto* button = parent ? parent->gameObject().getComponentInParent<eng::Button>() : nullptr;
    // Once `off_` is set nothing runs again, so a button that becomes interactable later gets no
    // second shine.
    if (!button || off_) return;
    if (!on_ && button->isInteractable()) {
        on_ = true;
        if (shineEffect* s = shine.get()) s->setEnabled(true);
    } else if (on_ && !button->isInteractable()) {
        off_ = true;
        eng::Log::info("OffShine");
        if (shineEffect* s = shine.get()) s->setEnabled(false);
        if (auto* img = getComponent<eng::Image>()) img->setEnabled(false);
    }
}
