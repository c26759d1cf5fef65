#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

/// A calendar box's claimed mark: `day` 1 once that day's reward was claimed.
class Day : public eng::Behaviour {
public:
    int32_t day = 0;
};
