/*
 * Checks for a finger each time its `update` operation is called, and hands over to the inherited
 * `LoadScene`.
 */
#include "game/ui/TapToLoadScene.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"

TapToLoadScene::TapToLoadScene() { op("update", &TapToLoadScene::checkTap); }

void TapToLoadScene::checkTap() {
    if (eng::Input::getTouchCount() < 1) return;
    eng::Log::info("Tap");
    LoadScene();
}
