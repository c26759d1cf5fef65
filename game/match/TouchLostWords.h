#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/match/ResultWords.h"

/// The loss words on "Lost": a touch 1.2 s after they appear opens `panelLost`.
class TouchLostWords : public ResultWords {
public:
    /// The panel the touch opens (set-up).
    eng::Ref<eng::GameObject> panelLost;

    void update() override;
};
