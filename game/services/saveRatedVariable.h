#pragma once
#include "engine/core/Behaviour.h"

/// The submit button: marks the profile as rated, so the prompt never shows again.
class saveRatedVariable : public eng::Behaviour {
public:
    saveRatedVariable();
    void saveAsRated();
};
