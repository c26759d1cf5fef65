#pragma once
#include "engine/core/Behaviour.h"

/// On the object tagged "Level" of a lesson scene: the scene's lesson number.
class Level : public eng::Behaviour {
public:
    int level = 0;
};
