#include "game/match/LengendsLoadScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/match/LegendsLadder.h"
#include "game/profile/Player.h"
#include "engine/ui/EventSystem.h"

namespace {

void setUiInput(bool on) {
    for (eng::GameObject* root : eng::Engine::get().scene().rootObjects())
        if (eng::EventSystem* events = root->getComponentInChildren<eng::EventSystem>(true)) {
            events->setEnabled(on);
            return;
        }
}

}  // namespace

LengendsLoadScene::LengendsLoadScene() {
    TT_OP(LengendsLoadScene, LoadScene);
    TT_OP(LengendsLoadScene, StartLoadScene);
}

void LengendsLoadScene::lateUpdate() {
    if (Checked) return;
    const Player* p = Player::find();
    whichLegend = p ? p->LegendsUnlocked : 0;
    screenName = legends::nextUnbeatenScene(whichLegend, eng::Random::range(0, legends::kLegends));
    Checked = true;
}

void LengendsLoadScene::LoadScene() {
    eng::Log::info("LoadScene()");
    setUiInput(false);
    if (loadDelay > 0.0f)
        invoke("StartLoadScene", loadDelay);
    else
        StartLoadScene();
}

void LengendsLoadScene::StartLoadScene() {
    if (!eng::SceneRegistry::has(screenName)) {
        eng::Log::error("LengendsLoadScene: no scene named \"", screenName, "\"");
        setUiInput(true);
        return;
    }
    eng::SceneManager::loadScene(screenName);
}
