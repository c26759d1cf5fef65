#pragma once
/// A component that plays clips: one main clip (play/pause/stop, loop, time) plus any number
/// of fire-and-forget one-shots.
///
/// Play positions advance by the unscaled frame time x pitch at the end of each frame (the
/// game's time scale does not slow sound). A non-looping clip stops being `isPlaying()` once
/// its position reaches its length. Disabling the source (or deactivating its object) stops
/// everything it plays; enabling it again with `playOnAwake` starts the clip again.
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace eng {

class AudioClip;
class AudioModule;

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    AudioClip* clip() const { return clip_.get(); }
    /// Sets the main clip; a playing main clip stops. The clip may be a resource (kept alive
    /// while used here) or any clip that outlives the source.
    void setClip(AudioClip* clip);
    void setClip(std::shared_ptr<AudioClip> clip);

    /// 0..1, default 1 (clamped; non-finite is logged and ignored).
    float volume() const { return volume_; }
    void setVolume(float volume);
    /// Rate factor -3..3, default 1 (clamped; non-finite is logged and ignored).
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    /// Plays the main clip when the source enters the world. Default true.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    /// Stored only: sound is not positioned in space.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend) { spatialBlend_ = blend; }

    /// (Re)starts the main clip from the beginning (from the end at negative pitch). Without a
    /// clip, or on a source that is not active and enabled, it logs and does nothing.
    void play();
    /// Plays `clip` once on top of whatever plays, at volume x `volumeScale`.
    void playOneShot(AudioClip* clip, float volumeScale = 1.0f);
    /// Holds the main clip and the one-shots where they are.
    void pause();
    void unPause();
    /// Stops the main clip (position back to 0) and every one-shot.
    void stop();
    /// The main clip or a one-shot is playing (not paused, not ended).
    bool isPlaying() const;
    /// Position of the main clip in seconds.
    float time() const { return static_cast<float>(main_.time); }
    /// Moves the main clip's position (clamped to the clip); when stopped, the next `play`
    /// starts there.
    void setTime(float seconds);

private:
    friend class AudioModule;
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        double time = 0;
        float volumeScale = 1;
        VoiceState sent;
    };
    void onWorldEnable_() override;
    void onWorldDisable_() override;
    /// Advances every voice by `dt` seconds of real time; ends the finished ones.
    void advance_(AudioModule& module, float dt, bool listenerPaused, float masterGain);
    void stopAll_();
    VoiceState stateFor_(const Voice& v, bool paused, bool listenerPaused, float masterGain) const;
    void sync_(AudioModule& module, Voice& v, const VoiceState& s);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f, pitch_ = 1.0f, spatialBlend_ = 0.0f;
    bool loop_ = false, mute_ = false, playOnAwake_ = true;
    bool playing_ = false, paused_ = false;
    bool startAtSetTime_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
    AudioModule* module_ = nullptr;
};

}  // namespace eng
