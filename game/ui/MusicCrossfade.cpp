/*
 * Schedules one delayed start of the incoming music, while update moves both volumes every frame
 * from creation on. The two fades are independent, and a missing source skips only its own part.
 */
#include "game/ui/MusicCrossfade.h"

#include <algorithm>

#include "engine/core/Engine.h"

MusicCrossfade::MusicCrossfade(MusicCrossfadeTraits traits) : traits_(traits) {
    op("playAudio", &MusicCrossfade::playAudio);
    op("fadeInVolume", &MusicCrossfade::fadeInVolume);
    op("fadeOutVolume", &MusicCrossfade::fadeOutVolume);
}

void MusicCrossfade::awake() { invoke("playAudio", traits_.startDelay); }

void MusicCrossfade::playAudio() {
    eng::AudioSource* incoming = audiosource[1].get();
    if (!incoming) return;
    // With fewer than two clips, audioclip keeps its set-up value; if that is null, the source
    // keeps its own clip.
    if (audioclips.size() >= 2) audioclip = audioclips[1];
    if (audioclip) incoming->setClip(audioclip);
    incoming->setLoop(true);
    // The raise in update also runs during the delay, so the volume is set back here. From 0.2 at
    // 0.1 per second, the fade then takes 8 seconds.
    incoming->setVolume(traits_.startVolume);
    incoming->play();
}

void MusicCrossfade::fadeOutVolume() {
    eng::AudioSource* outgoing = audiosource[0].get();
    // From 1.0 at 0.1 per second, 0.5 is reached after 5 seconds; a source already at or below 0.5
    // is left alone.
    if (outgoing && outgoing->volume() > 0.5f)
        outgoing->setVolume(std::max(0.5f, outgoing->volume() - traits_.lowerPerSecond * eng::Time::deltaTime()));
}

void MusicCrossfade::fadeInVolume() {
    eng::AudioSource* incoming = audiosource[1].get();
    if (incoming && incoming->volume() < 1.0f)
        incoming->setVolume(incoming->volume() + traits_.raisePerSecond * eng::Time::deltaTime());
}

void MusicCrossfade::update() {
    fadeOutVolume();
    fadeInVolume();
}
