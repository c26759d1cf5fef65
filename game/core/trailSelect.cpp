/*
 * Picks the ball's trail each frame from the detector's TopSpin flag, using the two trail
 * components found among the children on creation.
 */
#include "game/core/trailSelect.h"

#include "engine/core/GameObject.h"
#include "engine/services/TrailEffect.h"
#include "engine/services/TrailRenderer.h"
#include "game/core/Names.h"
#include "game/player/PlayerBehaviourDetector.h"

void trailSelect::awake() {
    trailEffect = getComponentInChildren<eng::TrailEffect>(true);
    plainTrail = getComponentInChildren<eng::TrailRenderer>(true);
}

void trailSelect::update() {
    eng::TrailEffect* effect = trailEffect.get();
    if (topSpinRecognised()) {
        if (effect) effect->setEnabled(true);
        // Returning here leaves the plain trail in whatever state it had.
        return;
    }
    if (effect) effect->setEnabled(false);
    if (eng::TrailRenderer* plain = plainTrail.get()) plain->setEnabled(true);
}

bool trailSelect::topSpinRecognised() {
    if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kPlayerBehaviourDetector))
        if (auto* detector = go->getComponent<PlayerBehaviourDetector>()) return detector->TopSpin;
    // A missing detector counts as no top spin, so the plain trail is enabled.
    return false;
}
