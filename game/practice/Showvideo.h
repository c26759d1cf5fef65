#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
struct Sprite;
}  // namespace eng

/// The motion picture: 60 frames on the image tagged "Video1", one every 0.1 s of game time
/// from `showvideo()`, the image on its own object shown while it plays.
class Showvideo : public eng::Behaviour {
public:
    eng::Ref<eng::Image> Video1;
    std::vector<const eng::Sprite*> Video1s;
    int numberofsp = 60;
    int timeloop = 0;
    int showvideoi = 0;

    Showvideo();
    void awake() override;
    void update() override;
    void showvideo();
    void timeloopplus();

    static std::string framePath(int i);
};
