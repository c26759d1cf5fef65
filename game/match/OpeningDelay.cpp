/*
 * Hides a set of images on creation and shows them again through a delayed call to YellowBoxOn.
 */
#include "game/match/OpeningDelay.h"

OpeningDelay::OpeningDelay() { TT_OP(OpeningDelay, YellowBoxOn); }

void OpeningDelay::awake() {
    setImages(false);
    invoke("YellowBoxOn", kHiddenSeconds);
}

void OpeningDelay::YellowBoxOn() { setImages(true); }

void OpeningDelay::setImages(bool on) {
    for (auto& image : YellowBox1_Images)
        if (image) image->setEnabled(on);
}
