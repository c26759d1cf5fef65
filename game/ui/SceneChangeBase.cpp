/*
 * Runs a button press in two halves: LoadScene locks out repeats, and StartLoadScene hands the
 * destination to sceneflow::load, directly or through a delayed invoke by name.
 */
#include "game/ui/SceneChangeBase.h"

#include "engine/core/Engine.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/ui/SceneLoading.h"

SceneChangeBase::SceneChangeBase() {
    op("LoadScene", &SceneChangeBase::LoadScene);
    // The delayed invoke in LoadScene uses this name, so the two strings must match.
    op("StartLoadScene", &SceneChangeBase::StartLoadScene);
}

void SceneChangeBase::retryLessonUnlessNext() {
    if (eng::SceneManager::activeSceneName() == scenes::kStartMenu) return;
    const What_Scene_Is_This* kind = What_Scene_Is_This::find();
    if (kind && kind->Practice_Scene && !compareTag(tags::kButtonNext)) screenName = eng::SceneManager::activeSceneName();
}

void SceneChangeBase::LoadScene() {
    // Nothing cancels a requested load, and a second press must not start a second one.
    if (requested_) return;
    requested_ = true;
    onClick();
    sceneflow::setUiInput(false);
    if (loadDelay > 0.0f)
        invoke("StartLoadScene", loadDelay);
    else
        StartLoadScene();
}

void SceneChangeBase::StartLoadScene() {
    beforeLoad();
    // A refused load has already turned the input back on, so clearing the flag lets the button be
    // pressed again.
    if (!sceneflow::load(destination())) requested_ = false;
}
