/*
 * Keeps the opponent and the scene in step, then stores the opponent just before the load.
 */
#include "game/ui/SceneChange3.h"

#include "game/core/Names.h"
#include "game/ui/SceneLoading.h"
#include "game/ui/StaticScript.h"

void SceneChange3::update() {
    if (opponentNumber) OppoNo = opponentNumber();
    // An opponent without a legend scene keeps the scene chosen before.
    if (const char* scene = sceneflow::legendScene(OppoNo)) screenName = scene;
}

void SceneChange3::onClick() {
    if (loadDelay > 0.0f) sceneflow::fade(_FadeAnimator.get(), animparams::kFadeToBlack);
}

void SceneChange3::beforeLoad() { StaticScript::savedLegendsVariable = OppoNo; }
