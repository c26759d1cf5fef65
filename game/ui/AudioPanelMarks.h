#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"

class MusicSwitch;

/// The audio panel shows what is in force: the chosen button of each on/off pair cyan, the
/// other dark grey, as the control-mode buttons do. Repainted on creation and after each press.
class AudioPanelMarks : public eng::Behaviour {
public:
    /// The buttons' images (set-up); the music pair stays as it is without `music`.
    eng::Ref<eng::Image> soundOn, soundOff, musicOn, musicOff;
    eng::Ref<MusicSwitch> music;
    eng::Color chosen{0.0f, 0.85f, 0.95f, 1.0f};
    eng::Color other{0.25f, 0.25f, 0.25f, 1.0f};

    AudioPanelMarks();
    void start() override { refresh(); }
    void refresh();

private:
    void paintPair(eng::Image* onImage, eng::Image* offImage, bool isOn) const;
};
