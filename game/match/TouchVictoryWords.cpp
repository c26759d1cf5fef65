/*
 * Writes the legends progress as soon as the victory image is seen enabled, then runs the shared
 * touch step, so the unlock does not wait for the touch.
 */
#include "game/match/TouchVictoryWords.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/RunReport.h"
#include "engine/ui/Image.h"
#include "game/core/Names.h"

void TouchVictoryWords::update() {
    const eng::Image* image = getComponent<eng::Image>();
    // Once guards the unlock alone; the inherited once, in lower case, guards the panel.
    if (image && image->enabled() && Once) unlockNextLegend_();
    step(panelVictory.get(), "TouchVictoryWords");
}

void TouchVictoryWords::unlockNextLegend_() {
    Player* p = _playerScript.get();
    if (!p) return;
    if (eng::SceneManager::activeSceneName() == scenes::kLegendDefaultEasy) {
        // The maximum keeps further progress: 1 becomes 2, while 5 stays 5.
        p->change([](Player& pl) { pl.LegendsUnlocked = std::max(pl.LegendsUnlocked, 2); });
        Once = false;
    } else if (const LegendsLevel* level = _legendsLevelScript.get()) {
        // A win against a legend already beaten opens nothing.
        if (p->LegendsUnlocked != level->legendsLevel) return;
        // Progress 3 with a win at level 3 becomes 4.
        p->change([](Player& pl) { ++pl.LegendsUnlocked; });
        Once = false;
    } else {
        return;
    }
    eng::RunReport::set("legendsUnlocked", p->LegendsUnlocked);
}
