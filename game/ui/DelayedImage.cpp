/*
 * Hides an image and shows it again after a wait measured in frame lengths.
 */
#include "game/ui/DelayedImage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

DelayedImage::DelayedImage() = default;

void DelayedImage::revealAfter(int frameTimes) {
    if (!_image.get()) _image = getComponent<eng::Image>();
    if (frameTimes <= 0) {
        reveal();
        return;
    }
    if (eng::Image* img = _image.get()) img->setEnabled(false);
    // The frame count becomes seconds once, here: 2 frame times after a 0.05 s frame wait 0.1 s,
    // even if later frames differ.
    startRoutine(afterFrames(static_cast<float>(frameTimes) * eng::Time::unscaledDeltaTime()));
}

eng::Routine DelayedImage::afterFrames(float seconds) {
    co_await eng::waitRealtime(seconds);
    reveal();
}

void DelayedImage::reveal() {
    if (eng::Image* img = _image.get()) img->setEnabled(true);
}
