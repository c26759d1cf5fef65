#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class HitCountDisplay;

/// The fire of long legend rallies on "CanvasEffects Legends/Fire": a 16-frame loop that plays
/// from creation, shown from the ninth hit of a rally until the next rally begins.
class ShowfireLegends : public eng::Behaviour {
public:
    /// The image that shows the frames (set-up).
    eng::Ref<eng::Image> Video1;
    /// The frames, loaded on creation.
    std::vector<const eng::Sprite*> Video1s;
    int numberofsp = 16;
    int timeloop = 0;
    /// 1 while playing.
    int showvideoi = 1;
    /// The rally hit counter (found on "HitCountDisplay" when unset).
    eng::Ref<HitCountDisplay> hitsScript;
    int hits = 0;

    ShowfireLegends();
    void awake() override;
    void update() override;
    /// Toggles playing; shows and hides nothing.
    void showfire();
};
