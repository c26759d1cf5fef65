#pragma once
#include "engine/core/Behaviour.h"

/// On a back button: Escape presses it while its canvas is shown. A canvas shown by this very
/// press of the key (the pause button's) is not closed again in the same frame.
class BackBtnReturn : public eng::Behaviour {
public:
    void update() override;

private:
    bool shownBefore_ = false;
};
