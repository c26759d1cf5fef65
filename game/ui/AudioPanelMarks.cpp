/*
 * Colours two on/off button pairs from the current state of the sound and music switches.
 */
#include "game/ui/AudioPanelMarks.h"

#include "game/ui/MusicSwitch.h"
#include "game/ui/SoundSwitch.h"

AudioPanelMarks::AudioPanelMarks() { TT_OP(AudioPanelMarks, refresh); }

void AudioPanelMarks::refresh() {
    paintPair(soundOn.get(), soundOff.get(), soundswitch::isOn());
    if (const MusicSwitch* m = music.get()) paintPair(musicOn.get(), musicOff.get(), m->on);
}

void AudioPanelMarks::paintPair(eng::Image* onImage, eng::Image* offImage, bool isOn) const {
    // The panel's fade owns the alpha.
    auto paint = [](eng::Image* img, const eng::Color& c) {
        if (img) img->color = eng::Color{c.r, c.g, c.b, img->color.a};
    };
    // With isOn false the off image gets the chosen colour and the on image the other one; a null
    // image is skipped.
    paint(onImage, isOn ? chosen : other);
    paint(offImage, isOn ? other : chosen);
}
