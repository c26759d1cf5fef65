#pragma once
#include "game/ui/DelayedImage.h"

/// A loading picture shown two frame times after creation.
class LoadingImageOneFrateLater : public DelayedImage {
public:
    void awake() override { revealAfter(2); }
};
