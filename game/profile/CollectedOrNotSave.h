#pragma once
#include "engine/core/Behaviour.h"

/// Whether this fan letter was collected (0 or 1); 0 on creation.
class CollectedOrNotSave : public eng::Behaviour {
public:
    int collected = 0;

    CollectedOrNotSave();
    void awake() override { collected = 0; }
    void recordAsCollected() { collected = 1; }
};
