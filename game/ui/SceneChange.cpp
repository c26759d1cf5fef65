#include "game/ui/SceneChange.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"

SceneChange::SceneChange() {
    TT_OP(SceneChange, LoadScene);
    TT_OP(SceneChange, StartLoadScene);
}

void SceneChange::awake() {
    if (eng::SceneManager::activeSceneName() == scenes::kStartMenu) return;
    const What_Scene_Is_This* kind = What_Scene_Is_This::find();
    if (kind && kind->Practice_Scene && !compareTag(tags::kButtonNext)) screenName = eng::SceneManager::activeSceneName();
}

bool SceneChange::goesHome() const {
    if (compareTag(tags::kReturn)) return true;
    const eng::Text* label = gameObject().getComponentInChildren<eng::Text>(true);
    return label && (label->text == buttontexts::kExit || label->text == buttontexts::kReturn);
}

std::string SceneChange::destination() const { return goesHome() ? std::string(scenes::kStartMenu) : screenName; }

void SceneChange::LoadScene() {
    setUiInput(false);
    if (loadDelay > 0.0f)
        invoke("StartLoadScene", loadDelay);
    else
        StartLoadScene();
}

void SceneChange::StartLoadScene() {
    const std::string target = destination();
    if (!eng::SceneRegistry::has(target)) {
        // Without this the scene would stay with its UI switched off and nothing left to press.
        eng::Log::error("SceneChange: no scene named \"", target, "\"; staying in \"", eng::SceneManager::activeSceneName(), "\"");
        setUiInput(true);
        return;
    }
    eng::SceneManager::loadScene(target);
}

void SceneChange::setUiInput(bool on) {
    // The scene's own event system, even while switched off (current() only knows enabled ones).
    for (eng::GameObject* root : eng::Engine::get().scene().rootObjects())
        if (eng::EventSystem* events = root->getComponentInChildren<eng::EventSystem>(true)) {
            events->setEnabled(on);
            return;
        }
}
