#pragma once
#include "engine/core/Behaviour.h"

/// What a shelf item is: the paddle it shows (1..6), or 0 for a display piece.
class ShelfItem : public eng::Behaviour {
public:
    int paddleId = 0;
};
