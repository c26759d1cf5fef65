/*
 * Grades a practice run while the results canvas is active and, on a passing letter, raises the
 * profile's unlocked lesson count. Creation and start cache the references; each physics step then
 * rereads both scores, rewrites the letter and retries the unlock. The retry stops once a write to
 * the profile has cleared Once.
 */
#include "game/practice/GradingPrac.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/player/PlayerBehaviourDetector.h"
#include "game/practice/LessonCatalogue.h"
#include "game/practice/LessonNames.h"
#include "game/practice/Level.h"
#include "game/practice/Scene2.h"
#include "game/profile/Player.h"

GradingPrac::GradingPrac() { TT_OP(GradingPrac, UnlockNextLession); }

void GradingPrac::awake() {
    if (!GradeText) GradeText = getComponent<eng::Text>();
    if (!canvasResults) {
        if (eng::GameObject* go = eng::GameObject::find(objects::kCanvasResults)) canvasResults = go->getComponent<eng::Canvas>();
    }
}

void GradingPrac::start() {
    scene = eng::SceneManager::activeSceneName();
    _playerScript = Player::find();
    // These two scenes unlock by fixed values, so they need no lesson marker.
    if (scene != scenes::kP1 && scene != scenes::kPBH) {
        if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kLevel)) _levelScript = go->getComponent<Level>();
        if (!_levelScript) eng::Log::error("GradingPrac: no lesson marker tagged \"", tags::kLevel, "\"");
    }
}

void GradingPrac::fixedUpdate() {
    eng::Canvas* results = canvasResults.get();
    if (!results || !results->isActiveAndEnabled()) return;
    Scene2* clock = Scene2::find();
    eng::GameObject* detectorObject = eng::GameObject::findWithTag(tags::kPlayerBehaviourDetector);
    auto* detector = detectorObject ? detectorObject->getComponent<PlayerBehaviourDetector>() : nullptr;
    ResultsScore = clock ? clock->score : 0;
    SpecScore = detector ? detector->specScore : 0;
    // In the kP1 scene 7 targets plus 3 special strokes total 10, which earns "B". A negative
    // total gives null, leaving the letter as it was.
    const char* grade = LessonCatalogue::gradeFor(scene, ResultsScore + SpecScore);
    if (!grade) return;
    if (eng::Text* t = GradeText.get()) t->text = grade;
    if (LessonCatalogue::passing(grade)) UnlockNextLession();
}

void GradingPrac::UnlockNextLession() {
    // Cleared only by unlockTo, so a missing profile or an unmet condition leaves the next step
    // free to try again.
    if (!Once) return;
    Player* profile = _playerScript.get();
    if (!profile) return;
    auto unlockTo = [&](int value) {
        profile->change([value](Player& p) { p.LessonsUnlocked = value; });
        Once = false;
    };
    // The <= 2 guard keeps a replay from lowering later progress: with 6 unlocked nothing is
    // written.
    if (scene == scenes::kPBH) {
        if (profile->LessonsUnlocked <= 2) unlockTo(3);
    } else if (scene == scenes::kP1) {
        if (profile->LessonsUnlocked <= 2) unlockTo(2);
    } else if (const Level* level = _levelScript.get()) {
        // Replaying an older lesson opens nothing: lesson 4 with 4 unlocked gives 5, with 6 it
        // changes nothing. The cap makes 10 the highest value written.
        if (profile->LessonsUnlocked <= 9 && profile->LessonsUnlocked == level->level) unlockTo(profile->LessonsUnlocked + 1);
    }
}
