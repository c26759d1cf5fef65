/*
 * Reveals the grade letter and stores it in the profile. The update method waits for
 * GradeHammerDown from PracticeSpecScore, enables the animator and text, then watches the
 * animation and calls saveGrading when it has finished. Once and checkOnce are latches that
 * nothing here sets again, so each stage runs a single time.
 */
#include "game/practice/ZoomDownAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/RunReport.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/player/PlayerBehaviourDetector.h"
#include "game/practice/LessonCatalogue.h"
#include "game/practice/Scene2.h"
#include "game/practice/StrokeCountUp.h"
#include "game/profile/Player.h"

void ZoomDownAnimation::awake() {
    if (!BigGradeAnimator) BigGradeAnimator = getComponent<eng::Animator>();
    if (!GradeText) GradeText = getComponent<eng::Text>();
}

void ZoomDownAnimation::start() { scene = eng::SceneManager::activeSceneName(); }

void ZoomDownAnimation::update() {
    PracticeSpecScore* counts = scriptSpecScoreCount.get();
    if (counts && counts->GradeHammerDown && Once) {
        if (BigGradeAnimator) BigGradeAnimator->setEnabled(true);
        if (GradeText) GradeText->setEnabled(true);
        Once = false;
    }
    eng::Animator* anim = BigGradeAnimator.get();
    if (!anim || !anim->isActiveAndEnabled() || !checkOnce) return;
    // A normalized time of 0.6 is still mid-zoom, while 1.02 is past the first pass; a transition
    // in progress postpones the save.
    if (anim->currentStateInfo(0).normalizedTime > 1.0f && !anim->isInTransition(0)) {
        zoomedDown = true;
        saveGrading();
        // Cleared even if saveGrading returned early, so a missing lesson or profile is not
        // retried.
        checkOnce = false;
    }
}

void ZoomDownAnimation::saveGrading() {
    const LessonEntry* lesson = LessonCatalogue::byScene(scene);
    Player* profile = Player::find();
    if (!lesson || !profile || !GradeText) return;
    const std::string grade = GradeText->text;
    const int number = lesson->number;
    // The lambda holds a reference to the local grade, so change has to run it before this method
    // returns.
    profile->change([number, &grade](Player& p) { *p.lessonGrade(number) = grade; });

    // What a headless run reports of the lesson.
    eng::RunReport::setText("lessonGrade", grade);
    eng::RunReport::set("lesson", number);
    if (Scene2* clock = Scene2::find()) eng::RunReport::set("lessonTargetHits", clock->score);
    if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kPlayerBehaviourDetector))
        if (auto* detector = go->getComponent<PlayerBehaviourDetector>()) eng::RunReport::set("lessonSpecialStrokes", detector->specScore);
}
