#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/match/LegendsLevel.h"
#include "game/match/ResultWords.h"
#include "game/profile/Player.h"

/// The victory words on "Victory": a touch 1.2 s after they appear opens `panelVictory`; while
/// they are shown in a legend scene, the win opens the next rung of the ladder (once).
class TouchVictoryWords : public ResultWords {
public:
    /// The panel the touch opens (set-up).
    eng::Ref<eng::GameObject> panelVictory;
    /// The profile and the legends ladder, for the legends progress on a win (set-up).
    eng::Ref<Player> _playerScript;
    eng::Ref<LegendsLevel> _legendsLevelScript;
    /// The legends progress is still to be written.
    bool Once = true;

    void update() override;

private:
    void unlockNextLegend_();
};
