#pragma once
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/ui/DelayedImage.h"

/// A loading picture drawn at random from `LoadingSprites`, tinted `Pink`, one frame time after
/// creation.
class RandomLoadingImage : public DelayedImage {
public:
    std::vector<const eng::Sprite*> LoadingSprites;
    eng::Color Pink{1.0f, 0.86f, 0.93f, 1.0f};

    void awake() override { revealAfter(1); }
    /// The sprite picked (nullptr before).
    const eng::Sprite* picked() const { return picked_; }

protected:
    void reveal() override;

private:
    const eng::Sprite* picked_ = nullptr;
};
