/*
 * Sounds a bounce at normal pitch when this object hits something tagged as the table.
 */
#include "game/core/Pong_Sound_Opening.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "game/core/Names.h"

void Pong_Sound_Opening::onCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->compareTag(tags::kTable)) return;
    eng::AudioSource* source = audioSource.get();
    if (!source) return;
    // Clip 1 needs a list of at least two entries; a shorter list or an empty slot is logged and
    // plays nothing.
    if (audioClips.size() < 2 || !audioClips[1]) {
        eng::Log::error("Pong_Sound_Opening on \"", name(), "\": no bounce clip (clip 1)");
        return;
    }
    source->setClip(audioClips[1]);
    source->setPitch(1.0f);
    source->play();
}
