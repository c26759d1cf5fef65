/*
 * Small builders for the practice scenes' interface, each creating an object with its component
 * and returning the component for further wiring. Some only forward to more general helpers with
 * fixed arguments; the canvas and sound builders also set the starting state. The largest sets up
 * a full-screen black flash, combining the canvas and fill helpers with an animator whose
 * controller is shared by all calls.
 */
#include "scenes/pieces/PracticeUi.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"

namespace scenes::pieces::ui {

// A plain coloured rectangle: an image with a null sprite.
eng::Image* fill(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, eng::Color color) {
    return image(parent, name, at, size, nullptr, color);
}

eng::Button* button(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const std::string& caption,
                    const char* sprite, int fontSize) {
    return captionButton(parent, name, at, size, caption, sprite, fontSize);
}

// The canvas is always created first and then switched to the wanted state, so a hidden one exists
// fully and can have children added.
eng::Canvas* canvas(const char* name, int sortingOrder, bool enabled) {
    eng::GameObject* go = eng::ui::createCanvas(name, sortingOrder);
    auto* c = go->getComponent<eng::Canvas>();
    c->setEnabled(enabled);
    return c;
}

// Adds a new source on each call, even if the object already has one. It stays silent until
// something plays it.
eng::AudioSource* sound(eng::GameObject& go, const char* clipPath, bool loop) {
    auto* source = go.addComponent<eng::AudioSource>();
    source->setClip(eng::Resources::loadShared<eng::AudioClip>(clipPath));
    source->setPlayOnAwake(false);
    source->setLoop(loop);
    return source;
}

// The controller is built once, on the first call, and kept for the life of the program. The
// canvas, image and animator are new on each call, so two calls give two independent flashes.
eng::Animator* blackBlink() {
    static const std::shared_ptr<const eng::AnimatorController> kBlink = [] {
        auto c = std::make_shared<eng::AnimatorController>("BlackBlink");
        c->addTrigger(animparams::kBlackOutTrig).addInt(animparams::kBlackOutInt);
        auto clear = std::make_shared<eng::AnimationClip>("FadeClear");
        clear->addAlphaCurve("", {{0.0f, 0.0f}});
        auto blackOut = std::make_shared<eng::AnimationClip>("FadeBlackOut");
        // Alpha goes from 0 to full black at 0.15 seconds and back to 0 at 0.6, so the clip ends
        // as clear as it began.
        blackOut->addAlphaCurve("", {{0.0f, 0.0f}, {0.15f, 1.0f}, {0.6f, 0.0f}});
        c->addState("Clear", clear);
        c->addState("BlackOut", blackOut);
        c->setEntryState("Clear");
        // The flash starts from "Clear" only, and only when the trigger is set; the integer
        // parameter has no part in this condition.
        c->findState("Clear")->addTransition("BlackOut").when(eng::ConditionMode::If, animparams::kBlackOutTrig);
        return c;
    }();
    eng::Canvas* fadeCanvas = canvas("FadeCanvas", 90);
    eng::Image* black =
        fill(fadeCanvas->gameObject().transform(), "Fade", {}, {1920, 1080}, eng::Color::rgb8(0, 0, 0, 0));
    // The image covers the whole canvas at order 90 even while transparent, so as a pointer target
    // it would catch clicks meant for the interface below.
    black->raycastTarget = false;
    auto* fade = black->gameObject().addComponent<eng::Animator>();
    fade->setController(kBlink);
    return fade;
}

}  // namespace scenes::pieces::ui
