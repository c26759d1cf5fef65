#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

/// The five-star picker: a star button sets `userRate`; the first `userRate` filled stars show
/// over the five empty ones, and the submit button appears after the first pick.
class userrating : public eng::Behaviour {
public:
    int32_t userRate = 0;
    int32_t savedUserRate = 0;
    std::array<eng::Ref<eng::Image>, 5> starImages;
    std::array<eng::Ref<eng::Image>, 5> unStarImages;
    bool ratedOnce = false;
    eng::Ref<eng::GameObject> submit;

    userrating();
    void update() override;
    void userrate1() { pick_(1); }
    void userrate2() { pick_(2); }
    void userrate3() { pick_(3); }
    void userrate4() { pick_(4); }
    void userrate5() { pick_(5); }

private:
    void pick_(int32_t stars);
};
