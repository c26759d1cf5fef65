/*
 * Plays the table's bounce sound for balls carrying either of two tags, and records the contact
 * point for one of them.
 */
#include "game/core/Pong_Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/core/Names.h"

void Pong_Sound::awake() {
    if (!PongSound) PongSound = getComponent<eng::AudioSource>();
}

void Pong_Sound::onCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject) return;
    const bool rallyBall = collision.gameObject->compareTag(tags::kPingPongBall);
    if (!rallyBall && !collision.gameObject->compareTag(tags::kPingPongBallP)) return;
    // A ball tagged kPingPongBallP still sounds but leaves the stored point alone, as does a
    // collision without contacts.
    if (rallyBall && collision.contactCount() > 0) ballTableCollisionPos = collision.getContact(0).point;
    if (eng::AudioSource* source = PongSound.get()) {
        source->setVolume(kBounceVolume);
        source->play();
    }
}
