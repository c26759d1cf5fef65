#pragma once
#include "game/ui/RandomLoadingImage.h"

/// The home menu's random loading picture: one frame time late when coming from the warm-up
/// rally (`savedVariable` 3), at once otherwise.
class RandomLoadingImageHome : public RandomLoadingImage {
public:
    void awake() override;
};
