/*
 * Keeps the audio module's count of enabled listeners and forwards the global volume and pause
 * settings to that module. The counted_ flag pairs each increment with one decrement, even if a
 * hook repeats.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"

namespace eng {

AudioListener::~AudioListener() {
    // Covers destruction while still counted, when the engine may already be gone.
    if (counted_ && Engine::exists())
        if (auto* m = Engine::get().findModule<AudioModule>()) --m->listeners_;
}

float AudioListener::volume() { return AudioModule::get().masterVolume(); }
void AudioListener::setVolume(float volume) { AudioModule::get().setMasterVolume(volume); }
bool AudioListener::pause() { return AudioModule::get().paused(); }
void AudioListener::setPause(bool paused) { AudioModule::get().setPaused(paused); }

void AudioListener::onWorldEnable_() {
    if (counted_) return;
    counted_ = true;
    ++AudioModule::get().listeners_;
}

void AudioListener::onWorldDisable_() {
    if (!counted_) return;
    counted_ = false;
    if (auto* m = Engine::get().findModule<AudioModule>()) --m->listeners_;
}

}  // namespace eng
