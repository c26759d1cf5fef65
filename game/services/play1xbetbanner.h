#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

/// The 2D banner's animation: sprite ⌊10 t⌋ mod n every frame (10 pictures a second).
class play1xbetbanner : public eng::Behaviour {
public:
    std::vector<const eng::Sprite*> animatedImages;
    eng::Ref<eng::Image> animatedImageObj;
    void update() override;
};
