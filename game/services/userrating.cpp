#include "game/services/userrating.h"

userrating::userrating() {
    TT_OP(userrating, userrate1);
    TT_OP(userrating, userrate2);
    TT_OP(userrating, userrate3);
    TT_OP(userrating, userrate4);
    TT_OP(userrating, userrate5);
}

void userrating::pick_(int32_t stars) {
    userRate = stars;
    ratedOnce = true;
    if (eng::GameObject* s = submit.get()) s->setActive(true);
}

void userrating::update() {
    // Every frame the filled stars are exactly the first `userRate`, whichever way it moved.
    for (int i = 0; i < 5; ++i)
        if (eng::Image* star = starImages[static_cast<size_t>(i)].get()) star->setEnabled(i < userRate);
    savedUserRate = userRate;
}
