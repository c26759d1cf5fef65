#pragma once
#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

/// Button clicks: one click in nineteen (draw 7 of 1..19) is the rare quiet variant at volume
/// 0.1 or 0.2; every other is the normal click at full volume.
class ButtonRightSound : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> audiosource;
    /// The last draw, 1..19.
    int RNG = 0;
    float VOL = 1.0f;
    /// 0 the rare variant, 1 the normal click (set-up).
    std::array<std::shared_ptr<eng::AudioClip>, 2> _buttonSounds;
    std::shared_ptr<eng::AudioClip> _buttonSound;

    static constexpr int kRareDraw = 7;

    ButtonRightSound();
    void playButtonRSound();
};
