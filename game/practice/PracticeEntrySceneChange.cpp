/*
 * Picks a practice scene from the profile's LessonsUnlocked and loads it on request. The first
 * lateUpdate stores a choice in screenName; LoadScene chooses again if the scene marker reports a
 * practice scene, then runs StartLoadScene directly or after loadDelay. StartLoadScene loads
 * whatever screenName holds, so a choice must have been made before it runs.
 */
#include "game/practice/PracticeEntrySceneChange.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/profile/Player.h"

PracticeEntrySceneChange::PracticeEntrySceneChange() {
    TT_OP(PracticeEntrySceneChange, LoadScene);
    TT_OP(PracticeEntrySceneChange, StartLoadScene);
    TT_OP(PracticeEntrySceneChange, mannualCheck);
}

const char* PracticeEntrySceneChange::sceneFor(int lessonsUnlocked, int draw) {
    static const char* const kByProgress[] = {scenes::kP1,     scenes::kPRandom,  scenes::kPBH,
                                              scenes::kP1II,   scenes::kPBHII,    scenes::kPFHBH,
                                              scenes::kPBHMidFH, scenes::kPStepAroundFH, scenes::kPBlock,
                                              scenes::kPRandom};
    static const char* const kAfterTheLast[] = {scenes::kP1II,   scenes::kPBHII,          scenes::kPFHBH, scenes::kPBHMidFH,
                                                scenes::kPStepAroundFH, scenes::kPBlock, scenes::kPRandom};
    if (lessonsUnlocked < 0) return scenes::kPRandom;
    if (lessonsUnlocked <= 9) return kByProgress[lessonsUnlocked];
    // The double modulo keeps the index in 0..6 even for a negative draw: -1 % 7 is -1, adding 7
    // gives 6, and 6 % 7 stays 6.
    return kAfterTheLast[((draw % 7) + 7) % 7];
}

void PracticeEntrySceneChange::mannualCheck() {
    const Player* profile = Player::find();
    // Without a profile the choice is the one for progress 0, the first table entry.
    whichLesson = profile ? profile->LessonsUnlocked : 0;
    screenName = sceneFor(whichLesson, eng::Random::range(0, 7));
}

void PracticeEntrySceneChange::lateUpdate() {
    if (Checked) return;
    Checked = true;
    mannualCheck();
}

void PracticeEntrySceneChange::LoadScene() {
    // The home menu has no scene-kind marker: look for one only when pressed.
    if (!scriptWhatScene) {
        if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kWhatScene)) scriptWhatScene = go->getComponent<What_Scene_Is_This>();
    }
    if (scriptWhatScene && scriptWhatScene->Practice_Scene) mannualCheck();
    eng::Log::info("LoadScene()");
    // With the event system off, further button presses cannot queue another load while loadDelay
    // runs.
    if (eng::EventSystem* events = eng::EventSystem::current()) events->setEnabled(false);
    if (loadDelay > 0)
        invoke("StartLoadScene", loadDelay);
    else
        StartLoadScene();
}

void PracticeEntrySceneChange::StartLoadScene() { eng::SceneManager::loadScene(screenName); }
