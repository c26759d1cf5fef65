#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

/// A flip-book at 8 pictures per second: each physics step shows sprite floor(8 t) mod n.
class playPNG : public eng::Behaviour {
public:
    std::vector<const eng::Sprite*> sprites;
    static constexpr float kPicturesPerSecond = 8.0f;
    void fixedUpdate() override;
};
