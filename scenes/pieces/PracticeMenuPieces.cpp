/*
 * Builds two hidden full-screen menus, one for choosing a lesson and one for claiming quest
 * rewards. In the lesson menu a single chooser component holds the selected lesson; the arrows
 * change it, and the labels, picture, lock and start button are each given a pointer to it or are
 * driven by it. In the quest panel each row is made from a claim type, which supplies the claim's
 * number and the method its button calls. Both menus share one helper for canvas, backdrop, title
 * and close button. Widgets are created before the components that point at them, so the order
 * inside each builder matters.
 */
#include "scenes/pieces/PracticeMenuPieces.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Ui.h"
#include "game/practice/LessonCatalogue.h"
#include "game/practice/LessonNames.h"
#include "game/practice/LessonsChoice.h"
#include "game/practice/LessonsLockUnlock.h"
#include "game/practice/LockedNoGo.h"
#include "game/practice/PracticeEntrySceneChange.h"
#include "game/practice/PracticeImageHolder.h"
#include "game/practice/ProgressBarLength.h"
#include "game/practice/QL10Claimed.h"
#include "game/practice/QL11Claimed.h"
#include "game/practice/QL12Claimed.h"
#include "game/practice/QL2Claimed.h"
#include "game/practice/QL3Claimed.h"
#include "game/practice/QL4Claimed.h"
#include "game/practice/QL5Claimed.h"
#include "game/practice/QL6Claimed.h"
#include "game/practice/QL7Claimed.h"
#include "game/practice/QL8Claimed.h"
#include "game/practice/QL9Claimed.h"
#include "game/practice/QLClaimed.h"
#include "game/practice/QuestLessonNumber.h"
#include "game/practice/QuestRetrieveSavedLessonGrade.h"
#include "game/practice/QuestScore.h"
#include "game/practice/TextLessonDesUpdates.h"
#include "game/practice/TextLessonNamesUpdates.h"
#include "game/practice/TextLessonNoUpdates.h"
#include "game/practice/saveLessonNoVariable.h"
#include "game/services/RewardCredit.h"
#include "game/ui/QuestTexts.h"
#include "game/ui/SceneChange2.h"
#include "game/ui/Text_Colour_Change_With_Lock.h"
#include "scenes/pieces/LockedMessage.h"
#include "scenes/pieces/PracticeUi.h"

namespace scenes::pieces {

namespace {

// Alpha 252 of 255: almost opaque, so hardly anything of the menu behind shows through.
const eng::Color kBackdrop = eng::Color::rgb8(10, 22, 48, 252);
const eng::Color kRow = eng::Color::rgb8(30, 50, 90, 220);
const eng::Color kGold = eng::Color::rgb8(255, 220, 90);

/// A hidden root canvas with its backdrop, title and close button.
eng::Canvas* menuCanvas(const char* name, const char* title) {
    // Created disabled at order 60; whoever opens the menu has to enable the canvas.
    eng::Canvas* c = ui::canvas(name, 60, false);
    eng::Transform& t = c->gameObject().transform();
    ui::fill(t, "Backdrop", {}, {1920, 1080}, kBackdrop);
    ui::text(t, "Title", {0, 460}, {1200, 110}, 80, title, kGold);
    eng::Button* close = ui::button(t, "ButtonClose", {820, 460}, {200, 100}, localised::pick(questtexts::kClose),
                                    "Sprites/Button_Grey", 36);
    // Closing only disables the canvas. Its objects and components remain, so the menu is not
    // rebuilt when it is opened again. The button is a child of this canvas, so the captured
    // pointer belongs to the listener's own parent.
    close->onClick.addListener([c] { c->setEnabled(false); });
    return c;
}

}  // namespace

// Creates the chooser first and then hands it to each part that shows or uses the selected lesson.
// The scene argument is not used; the canvas is created through the UI helpers.
eng::GameObject* buildLessonMenu(eng::Scene& scene) {
    (void)scene;
    eng::Canvas* c = menuCanvas(objects::kPracticeCanvas, "PRACTICE");
    eng::GameObject& root = c->gameObject();
    eng::Transform& t = root.transform();
    auto* chooser = root.addComponent<LessonsChoice>();

    // The chooser row: arrows round the menu title, the lock beside it.
    ui::fill(t, "ChooserRow", {0, 300}, {1100, 130}, kRow);
    // The title starts with lesson 1, whose catalogue entry must exist because the result is
    // dereferenced directly. The chooser keeps this text as its own title field.
    chooser->_thisLessonText = ui::text(t, "LessonTitle", {0, 300}, {800, 120}, 64, LessonCatalogue::byNumber(1)->menuTitle);
    eng::Button* left = ui::button(t, "ButtonLeft", {-620, 300}, {130, 130}, "<", "Sprites/Button_Blue", 70);
    left->onClick.addCall(chooser, "leftButtonLesson");
    eng::Button* right = ui::button(t, "ButtonRight", {620, 300}, {130, 130}, ">", "Sprites/Button_Blue", 70);
    right->onClick.addCall(chooser, "rightButtonLesson");
    eng::Image* lockImage = ui::image(t, "Lock", {460, 300}, {90, 90}, "Sprites/Icon_Lock");
    auto* lock = lockImage->gameObject().addComponent<LessonsLockUnlock>();
    // The order of the sprites is part of the contract with the lock component: index 0 is the
    // closed lock, index 1 the open one.
    lock->lockUnlock = {eng::Resources::load<eng::Sprite>("Sprites/Icon_Lock"), eng::Resources::load<eng::Sprite>("Sprites/Icon_Unlock")};
    lock->Locking = lockImage;
    // Here the link runs the other way: the chooser holds the lock component, whereas the parts
    // below hold the chooser.
    chooser->_LessonsLockUnlockScript = lock;

    // The panel: picture on the left; number, title and description on the right.
    eng::Image* picture = ui::image(t, "LessonPicture", {-480, -30}, {480, 420}, "Sprites/Lesson_1");
    auto* pictures = picture->gameObject().addComponent<PracticeImageHolder>();
    pictures->_LessonsChoiceScript = chooser;
    // Lessons count from 1 but the sprites from 0, so index 0 gets "Lesson_1" and index 8, if the
    // array reaches that far, "Lesson_9". The array's own size sets how many sprites are loaded,
    // and each needs a matching resource.
    for (size_t i = 0; i < pictures->PracLessonSprites.size(); ++i)
        pictures->PracLessonSprites[i] = eng::Resources::load<eng::Sprite>("Sprites/Lesson_" + std::to_string(i + 1));
    // Number, name and description start empty; a component on each text is given the chooser as
    // its source for the lesson to show.
    eng::Text* number = ui::text(t, "LessonNumber", {240, 150}, {900, 70}, 44, "", eng::Color::rgb8(120, 220, 255));
    number->gameObject().addComponent<TextLessonNoUpdates>()->_LessonsChoiceScript = chooser;
    eng::Text* name = ui::text(t, "LessonName", {240, 75}, {900, 90}, 64, "");
    name->gameObject().addComponent<TextLessonNamesUpdates>()->_LessonsChoiceScript = chooser;
    eng::Text* description = ui::text(t, "LessonDescription", {240, -140}, {900, 300}, 36, "");
    description->alignment = eng::TextAnchor::UpperLeft;
    description->gameObject().addComponent<TextLessonDesUpdates>()->_LessonsChoiceScript = chooser;

    // Start the shown lesson (only while it is open), or go on with the current one.
    eng::Button* start = ui::button(t, "ButtonStartLesson", {-300, -380}, {520, 140}, "Start lesson", "Sprites/Button_Green", 52);
    auto* noGo = start->gameObject().addComponent<LockedNoGo>();
    noGo->_LessonsChoiceScript = chooser;
    auto* remember = start->gameObject().addComponent<saveLessonNoVariable>();
    remember->LessonsChoiceScript = chooser;
    // The start follows the chooser's lesson, remembers it for the next visit and loads it.
    auto* change = start->gameObject().addComponent<SceneChange2>();
    eng::Ref<LessonsChoice> chosen(chooser);
    // A function rather than a number, so the lesson is read when it is asked for and follows
    // later arrow presses. Copying LessonNo here would fix the start button to the lesson selected
    // at build time. If the chooser is gone the result is 0.
    change->lessonNumber = [chosen] { return chosen ? chosen->LessonNo : 0; };
    start->onClick.addCall(change, "LoadScene");
    // A tap on a locked lesson's start says why nothing happens.
    auto* locked = start->gameObject().addComponent<Text_Colour_Change_With_Lock>();
    locked->_LessonsChoiceScript = chooser;
    // The same text object as the chooser's title, so this component works on the title in the row
    // above and not on the start button's own caption.
    locked->_ButtonText = chooser->_thisLessonText.get();
    locked->LockedMsg = &lockedMessage(t, "LockedMsg", {0, -250}, "Locked: pass the lesson before this one.");
    eng::Button* entry = ui::button(t, "ButtonPracticeEntry", {300, -380}, {520, 140}, "Continue", "Sprites/Button_Orange", 52);
    auto* practice = entry->gameObject().addComponent<PracticeEntrySceneChange>();
    entry->onClick.addCall(practice, "LoadScene");
    return &root;
}

namespace {

// Makes a claim button whose behaviour comes from the `Claim` type: its `kNumber` identifies the
// stored claim and selects the method to call. The amounts are copied into the listener, so the
// button needs nothing from the row after it is built.
template <class Claim>
eng::Button* claimButton(eng::Transform& row, eng::Vec2 at, int cash, int cookies) {
    eng::Button* b =
        ui::button(row, "ButtonClaim", at, {200, 80}, localised::pick(questtexts::kClaim), "Sprites/Button_Yellow", 34);
    auto* claim = b->gameObject().addComponent<Claim>();
    // Pay before the claim is stored, and only for a claim not stored yet.
    b->onClick.addListener([cash, cookies] {
        // This listener is added before the claim's own call. The other way round, the claim would
        // already count as stored when tested here and the reward would not be paid.
        if (!QuestClaimBase::claimed(Claim::kNumber)) rewardcredit::credit(cash, cookies);
    });
    // The method name carries the number except for the first claim: 1 gives "qlclaimed", 2 gives
    // "ql2claimed" and 12 gives "ql12claimed". A new claim type has to expose a method following
    // this pattern.
    b->onClick.addCall(claim, Claim::kNumber == 1 ? "qlclaimed" : "ql" + std::to_string(Claim::kNumber) + "claimed");
    return b;
}

// Lays out one row and connects it in a chain: QuestScore gets the quest, its target and the parts
// of the claim button, and the bar gets the counts object. `target` is the denominator of the
// score.
template <class Claim>
void strokeQuest(eng::Transform& t, float y, const char* caption, Quest quest, int target) {
    eng::Image* row = ui::fill(t, "StrokeQuest", {-470, y}, {860, 150}, kRow);
    eng::Transform& r = row->transform();
    ui::text(r, "Caption", {-130, 35}, {560, 60}, 38, caption)->alignment = eng::TextAnchor::MiddleLeft;
    eng::Text* counts = ui::text(r, "Counts", {-130, -30}, {300, 50}, 34, "0 / 0");
    ui::fill(r, "BarBack", {-180, -30}, {360, 24}, eng::Color::rgb8(10, 20, 40));
    eng::Image* bar = ui::fill(r, "Bar", {-180, -30}, {0, 24}, eng::Color::rgb8(90, 220, 120));
    // The pivot moves to the left edge so that a change of width extends the bar to the right
    // only. The back is 360 wide around x -180, so its left edge is at -360, and the bar, which
    // starts at width 0, is moved there to line up.
    bar->rectTransform().setPivot({0, 0.5f});
    bar->rectTransform().setAnchoredPosition({-360, -30});
    // The counts were created at x -130, over the bar; this centres them at 110, beyond the bar's
    // right end at 0.
    counts->rectTransform().setAnchoredPosition({110, -30});
    eng::Button* claim = claimButton<Claim>(r, {320, 0}, kStrokeQuestCash, kStrokeQuestCookies);
    auto* score = counts->gameObject().addComponent<QuestScore>();
    score->quest = quest;
    score->scoreDenominator = target;
    // The score component gets the button's image and caption separately, not the Button itself.
    score->claimButton = claim->gameObject().getComponent<eng::Image>();
    score->claimButtonText = claim->gameObject().getComponentInChildren<eng::Text>();
    auto* length = bar->gameObject().addComponent<ProgressBarLength>();
    // The bar is given the object holding the counts text and no quest or target of its own, so
    // that object must exist first.
    length->textQuestCounts = &counts->gameObject();
}

// Makes one row for a lesson, numbered from 1, showing its saved grade and a claim button. Two
// components share the grade text: one holds the lesson number and the other is pointed at it.
template <class Claim>
void lessonQuest(eng::Transform& t, int lesson) {
    // Rows are 88 apart and 80 high, leaving a gap of 8. Lesson 1 lands at 300, lesson 2 at 212
    // and lesson 9 at 300 - 704 = -404.
    const float y = 300.0f - 88.0f * static_cast<float>(lesson - 1);
    eng::Image* row = ui::fill(t, "LessonQuest", {470, y}, {860, 80}, kRow);
    eng::Transform& r = row->transform();
    std::string caption = localised::pick(questtexts::kSInLesson);
    // The 3 is the length of "{n}". Every translation must contain that marker: without it find
    // returns npos and replace throws std::out_of_range.
    caption.replace(caption.find("{n}"), 3, std::to_string(lesson));
    ui::text(r, "Caption", {-200, 0}, {420, 70}, 34, caption)->alignment = eng::TextAnchor::MiddleLeft;
    eng::Text* grade = ui::text(r, "Grade", {90, 0}, {140, 70}, 44, "", kGold);
    grade->gameObject().addComponent<QuestLessonNumber>()->questLessonNumber = lesson;
    eng::Button* claim = claimButton<Claim>(r, {320, 0}, kLessonQuestCash, kLessonQuestCookies);
    auto* quest = grade->gameObject().addComponent<QuestRetrieveSavedLessonGrade>();
    // Looks up the component added to the same text a few lines above, so the lesson number has to
    // be attached first.
    quest->_scriptQuestLessonNo = grade->gameObject().getComponent<QuestLessonNumber>();
    quest->claimButtonIMG = claim->gameObject().getComponent<eng::Image>();
    quest->claimButtonTXT = claim->gameObject().getComponentInChildren<eng::Text>();
}

}  // namespace

// Fills the left column with the stroke quests and the right with the lesson quests. Positions are
// fixed numbers, so a further row also needs room in its column.
eng::GameObject* buildQuestPanel(eng::Scene& scene) {
    (void)scene;
    eng::Canvas* c = menuCanvas(objects::kQuestsCanvas, localised::pick(questtexts::kQuests));
    eng::Transform& t = c->gameObject().transform();
    ui::text(t, "StrokeHeading", {-470, 370}, {860, 60}, 40, localised::pick(questtexts::kStrokes));
    // Stroke rows are 170 apart (250, 80, -90) and 150 high, which leaves 20 between them.
    strokeQuest<QLClaimed>(t, 250, localised::pick(questtexts::kTopspinLoops), Quest::TopSpin, kTopSpinTarget);
    strokeQuest<QL2Claimed>(t, 80, localised::pick(questtexts::kStepAroundForehands), Quest::StepAroundFH,
                            kStepAroundTarget);
    strokeQuest<QL3Claimed>(t, -90, localised::pick(questtexts::kDropShots), Quest::dropShot, kDropShotTarget);
    ui::text(t, "LessonHeading", {470, 370}, {860, 60}, 40, localised::pick(questtexts::kLessons));
    // The first three claim types belong to the strokes, so lesson n uses the type numbered n + 3:
    // lesson 1 has QL4Claimed and lesson 9 has QL12Claimed. Changing a pairing would tie a
    // lesson's row to another lesson's stored claim.
    lessonQuest<QL4Claimed>(t, 1);
    lessonQuest<QL5Claimed>(t, 2);
    lessonQuest<QL6Claimed>(t, 3);
    lessonQuest<QL7Claimed>(t, 4);
    lessonQuest<QL8Claimed>(t, 5);
    lessonQuest<QL9Claimed>(t, 6);
    lessonQuest<QL10Claimed>(t, 7);
    lessonQuest<QL11Claimed>(t, 8);
    lessonQuest<QL12Claimed>(t, 9);
    return &c->gameObject();
}

}  // namespace scenes::pieces
