#pragma once
#include "game/ui/DelayedImage.h"

/// The home menu's loading picture: two frame times late when coming from the warm-up rally
/// (`savedVariable` 3), at once otherwise.
class LoadingImageOneFrameLaterHome : public DelayedImage {
public:
    void awake() override;
};
