/*
 * Plays no sound: it keeps the latest state of each voice by id from start to stop, ignores
 * updates for unknown ids, and counts the starts.
 */
#include "engine/audio/NullAudioOutput.h"

namespace eng {

void NullAudioOutput::startVoice(VoiceId id, const AudioClip&, double, const VoiceState& state) {
    live_[id] = state;
    ++started_;
}

void NullAudioOutput::updateVoice(VoiceId id, const VoiceState& state) {
    auto it = live_.find(id);
    if (it != live_.end()) it->second = state;
}

void NullAudioOutput::stopVoice(VoiceId id) { live_.erase(id); }

const VoiceState* NullAudioOutput::state(VoiceId id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : &it->second;
}

}  // namespace eng
