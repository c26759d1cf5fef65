/*
 * Picks the scene once, on the first late update, and keeps it, so a later change in the profile
 * does not alter the choice. Loading relies on that update having run, because `screenName` is
 * empty before it.
 */
#include "game/match/LengendsLoadScene.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/match/LegendsLadder.h"
#include "game/profile/Player.h"
#include "game/ui/SceneLoading.h"

LengendsLoadScene::LengendsLoadScene() {
    TT_OP(LengendsLoadScene, LoadScene);
    TT_OP(LengendsLoadScene, StartLoadScene);
}

void LengendsLoadScene::lateUpdate() {
    if (Checked) return;
    const Player* p = Player::find();
    // Without a profile this is 0, which leads to opponent 1.
    whichLegend = p ? p->LegendsUnlocked : 0;
    screenName = legends::nextUnbeatenScene(whichLegend, eng::Random::range(0, legends::kLegends));
    Checked = true;
}

void LengendsLoadScene::LoadScene() {
    eng::Log::info("LoadScene()");
    // Input goes off before the wait, so the button cannot be pressed again during the delay.
    sceneflow::setUiInput(false);
    if (loadDelay > 0.0f)
        invoke("StartLoadScene", loadDelay);
    else
        StartLoadScene();
}

void LengendsLoadScene::StartLoadScene() { sceneflow::load(screenName); }
