#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
struct Sprite;
}  // namespace eng

/// The fire badge of the practice clock: a 16-frame loop on "CanvasEffects/Fire", started and
/// stopped by `showfire()`; its object is off until then.
class Showfire : public eng::Behaviour {
public:
    eng::Ref<eng::Image> Video1;
    std::vector<const eng::Sprite*> Video1s;
    int numberofsp = 16;
    int timeloop = 0;
    int showvideoi = 0;

    Showfire();
    void awake() override;
    void update() override;
    /// Toggles the loop (and its object).
    void showfire();

    /// Resource path of frame `i`.
    static std::string framePath(int i);
};
