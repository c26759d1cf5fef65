#pragma once
/// What the loading images share: showing their image after a number of frame times (the last
/// frame's length), so the picture appears only once the scene draws.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

class DelayedImage : public eng::Behaviour {
public:
    /// The image shown (the object's own when not set).
    eng::Ref<eng::Image> _image;

protected:
    DelayedImage();
    /// Hides the image, then runs `reveal()` after `frameTimes` frame times (0: now).
    void revealAfter(int frameTimes);
    virtual void reveal();

private:
    eng::Routine afterFrames(float seconds);
};
