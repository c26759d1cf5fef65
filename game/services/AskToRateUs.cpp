/*
 * Decides when the rating prompt appears and shows it. fixedUpdate polls the launch rule,
 * manualCallForRating tests the progress rule on request, and both end in show_, which clears Once
 * to stop further prompts.
 */
#include "game/services/AskToRateUs.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/profile/Player.h"
#include "game/ui/StaticScript.h"

AskToRateUs::AskToRateUs() { TT_OP(AskToRateUs, manualCallForRating); }

bool AskToRateUs::launchRuleAsks(int32_t rated, int32_t firstTime, int32_t from, std::string_view scene) {
    return rated == 0 && firstTime >= kLaunchesBeforeAsking && from == 0 && scene == scenes::kStartMenu;
}

bool AskToRateUs::progressRuleAsks(int32_t rated, int32_t from, int32_t legendsUnlocked, int32_t lessonsUnlocked, int32_t counts,
                                   std::string_view scene) {
    if (rated != 0 || scene != scenes::kStartMenu) return false;
    // Each source has its own threshold: from 2 needs exactly 2 legends, from 1 needs at least 5
    // lessons, and from 3 asks at a count of 30 but not at 29.
    return (from == 2 && legendsUnlocked == 2) || (from == 1 && lessonsUnlocked > 4) || (from == 3 && counts >= kBestRallyToAsk);
}

void AskToRateUs::fixedUpdate() {
    const Player* p = Player::find();
    if (!p || !Once) return;
    if (launchRuleAsks(p->rated, p->firstTime, StaticScript::savedVariable, eng::SceneManager::activeSceneName())) show_();
}

void AskToRateUs::manualCallForRating() {
    const Player* p = Player::find();
    if (!p || !Once) return;
    if (progressRuleAsks(p->rated, StaticScript::savedVariable, p->LegendsUnlocked, p->LessonsUnlocked, p->counts,
                         eng::SceneManager::activeSceneName()))
        show_();
}

void AskToRateUs::show_() {
    if (disableAllOtherButtons* toggler = _scriptDisableAll.get()) toggler->disableAllOtherCanvas();
    if (eng::Canvas* canvas = promptCanvas.get())
        canvas->setEnabled(true);
    else
        eng::Log::error("AskToRateUs: no prompt canvas set up");
    // Cleared even when the canvas is missing, so the error is logged once and not on every fixed
    // step.
    Once = false;
}
