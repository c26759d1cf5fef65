/*
 * Keeps the lesson number and its scene in step, then stores the number just before the load.
 */
#include "game/ui/SceneChange2.h"

#include "game/core/Names.h"
#include "game/ui/SceneLoading.h"
#include "game/ui/StaticScript.h"

void SceneChange2::update() {
    if (lessonNumber) PracLessonNo = lessonNumber();
    // Numbers outside 1..9 keep the scene chosen before.
    if (const char* scene = sceneflow::lessonScene(PracLessonNo)) screenName = scene;
}

void SceneChange2::onClick() {
    // Without a delay the load follows at once, leaving no time for a fade.
    if (loadDelay > 0.0f) sceneflow::fade(_FadeAnimator.get(), animparams::kFadeToBlack);
}

void SceneChange2::beforeLoad() { StaticScript::savedLessonsVariable = PracLessonNo; }
