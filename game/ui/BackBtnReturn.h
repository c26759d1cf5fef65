#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

/// On a back button: Escape presses it while its canvas is shown. A canvas shown by this very
/// press of the key (the pause button's) is not closed again in the same frame.
class BackBtnReturn : public eng::Behaviour {
public:
    void update() override;

private:
    // The last frame this button was seen shown; a hidden button does not update at all.
    uint64_t shownAtFrame_ = 0;
};
