/*
 * Plays the target's sound when a collider tagged as the practice ball enters, using the object's
 * own source if none was set.
 */
#include "game/practice/greenTargetSound.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Names.h"

void greenTargetSound::awake() {
    if (!_thisAS) _thisAS = getComponent<eng::AudioSource>();
}

void greenTargetSound::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag(tags::kPingPongBallP) && _thisAS) _thisAS->play();
}
