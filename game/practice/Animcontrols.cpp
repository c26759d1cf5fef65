/*
 * Alternates between aim and throwServe across frames, with _targetReady as the state that says
 * which comes next.
 */
#include "game/practice/Animcontrols.h"

#include "engine/anim/Animation.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"

namespace {
constexpr const char* kName = "Animcontrols";
}

void Animcontrols::update() {
    // Holding S passes this check even with a ball in play, so aims and throws then follow each
    // other frame by frame.
    if (!noLiveBall() && !eng::Input::getKey(eng::Key::S)) return;
    if (auto* anim = getComponent<eng::Animation>()) anim->play(resources::kSidespinServeClip);
    else if (!noClipLogged_) {
        // Logged once only, because this branch can be reached every frame.
        eng::Log::warning(kName, ": no Animation on its object, serving without the clip");
        noClipLogged_ = true;
    }
    if (_targetReady) throwServe(kName);
    else aim(kLanding, kName);
}
