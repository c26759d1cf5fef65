/*
 * Decides at click time what a mode button can do, then acts on it. The choice is made afresh on
 * every click, so a canvas or scene that becomes available is picked up without other changes.
 */
#include "game/ui/OpenModeButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/core/Names.h"
#include "game/ui/SceneLoading.h"

namespace {
eng::GameObject* canvasObject(const std::string& name) {
    // An empty name means no canvas is set and is never searched for.
    return name.empty() ? nullptr : eng::Engine::get().scene().find(name, true);
}
}  // namespace

OpenModeButton::OpenModeButton() {
    TT_OP(OpenModeButton, openMode);
    TT_OP(OpenModeButton, loadModeScene);
}

void OpenModeButton::loadModeScene() { sceneflow::load(sceneName); }

OpenModeButton::Action OpenModeButton::action() const {
    // The canvas wins when both a canvas and a registered scene exist.
    if (canvasObject(canvasName)) return Action::OpenCanvas;
    if (!sceneName.empty() && eng::SceneRegistry::has(sceneName)) return Action::LoadScene;
    return Action::NotAvailable;
}

void OpenModeButton::openMode() {
    switch (action()) {
        case Action::OpenCanvas: {
            // Not checked for null, because action() has just found the object by the same name.
            eng::GameObject* go = canvasObject(canvasName);
            go->setActive(true);
            if (auto* canvas = go->getComponent<eng::Canvas>()) canvas->setEnabled(true);
            return;
        }
        case Action::LoadScene:
            // Input goes off before the wait, so that no further click interferes while the fade
            // plays; the load follows after loadDelay.
            sceneflow::setUiInput(false);
            sceneflow::fade(_FadeAnimator.get(), animparams::kFadeToBlack);
            invoke("loadModeScene", loadDelay);
            return;
        case Action::NotAvailable:
            eng::Log::info(modeName, ": not available yet");
            return;
    }
}
