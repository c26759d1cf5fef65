/*
 * Each update, while its canvas shows, copies a lesson's stored grade into the text and enables
 * the claim image and caption only for the top grade.
 */
#include "game/practice/QuestRetrieveSavedLessonGrade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/practice/QuestLessonNumber.h"
#include "game/practice/QuestScore.h"
#include "game/profile/Player.h"

void QuestRetrieveSavedLessonGrade::awake() {
    if (!currentGrade) currentGrade = getComponent<eng::Text>();
}

void QuestRetrieveSavedLessonGrade::update() {
    if (!QuestScore::onShownCanvas(*this) || !_scriptQuestLessonNo) return;
    Player* profile = Player::find();
    const ProfileText* grade = profile ? profile->lessonGrade(_scriptQuestLessonNo->questLessonNumber) : nullptr;
    // With no profile or no grade field for the lesson, the text and claim button keep their last
    // state.
    if (!grade) return;
    const std::string shown = grade->value_or("");
    if (currentGrade) currentGrade->text = shown;
    const bool complete = shown == "S!";
    if (claimButtonIMG) claimButtonIMG->setEnabled(complete);
    if (claimButtonTXT) claimButtonTXT->setEnabled(complete);
}
