#pragma once
#include "engine/core/Behaviour.h"

/// The pause button's back key: Escape presses it; in a practice lesson only while it is
/// interactable and the settings canvas ("Canvas") is not shown.
class MobileBackBtn : public eng::Behaviour {
public:
    void update() override;
};
