#pragma once
/// The ears: a component on the camera, plus the global master volume and pause.
///
/// Sound is heard while at least one listener is active and enabled in the scene; with none
/// every voice keeps playing silently (positions still advance).
#include "engine/core/Component.h"

namespace eng {

class AudioListener : public Component {
public:
    ~AudioListener() override;

    /// Master volume 0..1 for everything (default 1; clamped; non-finite ignored). Lasts for
    /// the engine's lifetime, across scene loads.
    static float volume();
    static void setVolume(float volume);
    /// Pauses every source (their positions hold) while set. Default false.
    static bool pause();
    static void setPause(bool paused);

private:
    void onWorldEnable_() override;
    void onWorldDisable_() override;
    bool counted_ = false;
};

}  // namespace eng
