#pragma once
#include "engine/core/Behaviour.h"

/// The top-spin praise: shown exactly while the stroke detector's `TopSpin` is set.
class TurnWowOn : public eng::Behaviour {
public:
    void fixedUpdate() override;
};
