#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

/// Process-wide values that outlive scene loads (they start with the process and are never saved).
class StaticScript : public eng::Behaviour {
public:
    /// Where the home menu is reached from: 0 fresh start, 1 practice, 2 match, 3 endless rally, 4 a button.
    static inline int32_t savedVariable = 0;
    /// Lesson last chosen in the menu (1..9).
    static inline int32_t savedLessonsVariable = 1;
    /// Opponent last confirmed in the menu (1..12).
    static inline int32_t savedLegendsVariable = 1;
};
