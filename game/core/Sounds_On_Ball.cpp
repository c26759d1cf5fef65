/*
 * Gives the ball's sound source clip 0 on creation; an empty list or slot leaves the source's clip
 * alone.
 */
#include "game/core/Sounds_On_Ball.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void Sounds_On_Ball::awake() {
    if (!audioSource) audioSource = getComponent<eng::AudioSource>();
    eng::AudioSource* source = audioSource.get();
    if (source && !audioClips.empty() && audioClips[0]) source->setClip(audioClips[0]);
}
