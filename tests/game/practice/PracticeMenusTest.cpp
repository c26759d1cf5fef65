// The lesson menu and the quest panel built by their scene pieces in a fixture scene with the
// profile holder; buttons are pressed through their click handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/practice/LessonNames.h"
#include "game/practice/LessonsChoice.h"
#include "game/practice/PracticeEntrySceneChange.h"
#include "game/practice/QuestScore.h"
#include "game/profile/Player.h"
#include "game/ui/StaticScript.h"
#include "scenes/pieces/PracticeMenuPieces.h"
#include "tests/game/GameTestEngine.h"

namespace {

// Runs the lesson menu and the quest panel against a real Player profile saved in a data folder of
// the test's own. start() builds everything and may be called again within a test, which is how
// saved claims and language changes are checked.
class PracticeMenus : public ::testing::Test {
protected:
    // savedLessonsVariable is static and outlives a test, and the test that starts a lesson leaves
    // it at 5. It goes back to 1 before start() builds the menu.
    void SetUp() override {
        dataDir = game_test::freshDataDir("tt-practice-menus");
        StaticScript::savedLessonsVariable = 1;
        start();
    }
    /// A new engine on the same data folder: a restart of the game.
    void start(const std::function<void(Player&)>& profileEdit = {}) {
        // The old engine goes first, so that two never exist side by side: assigning directly
        // would build the new one before destroying the old. Pointers a test took earlier are
        // stale after this; profile, lessons and quests are set anew below.
        engine.reset();
        engine = game_test::quietEngine(dataDir);
        engine->resetScene("Fixture");
        eng::GameObject* saving = engine->scene().createGameObject("Saving");
        saving->setTag(tags::kSaving);
        profile = saving->addComponent<Player>();
        // The edit is made before the panels are built, so they meet the changed profile from
        // their first frame.
        if (profileEdit) profile->change(profileEdit);
        lessons = scenes::pieces::buildLessonMenu(engine->scene());
        quests = scenes::pieces::buildQuestPanel(engine->scene());
        // Nothing in the fixture opens the two panels, so their canvases are switched on by hand.
        lessons->getComponent<eng::Canvas>()->setEnabled(true);
        quests->getComponent<eng::Canvas>()->setEnabled(true);
        engine->runFrames(2);
    }
    // The engine must be gone before its data folder is removed.
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }
    // Looked up afresh on each call, so it still works after start() has rebuilt the panels.
    eng::Button* button(const std::string& path) { return eng::GameObject::find(path)->getComponent<eng::Button>(); }
    std::string text(const std::string& path) { return eng::GameObject::find(path)->getComponent<eng::Text>()->text; }
    // Runs two frames after the click so that texts and scene changes have caught up. Tests that
    // need the state right after a click call the button's own press() instead.
    void press(const std::string& path) {
        button(path)->press();
        engine->runFrames(2);
    }
    LessonsChoice* chooser() { return lessons->getComponent<LessonsChoice>(); }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    Player* profile = nullptr;
    eng::GameObject* lessons = nullptr;
    eng::GameObject* quests = nullptr;
};

const std::string kLessonMenu = std::string(objects::kPracticeCanvas) + "/";
const std::string kQuestPanel = std::string(objects::kQuestsCanvas) + "/";

// Going left from lesson 1 leads to 9 and going right from 9 leads back to 1. Three more steps
// right then reach lesson 4.
TEST_F(PracticeMenus, TheChooserWrapsAndItsPanelFollows) {
    press(kLessonMenu + "ButtonLeft");
    EXPECT_EQ(chooser()->LessonNo, 9);
    EXPECT_EQ(text(kLessonMenu + "LessonTitle"), "Random");
    EXPECT_EQ(text(kLessonMenu + "LessonNumber"), "Lesson 9");
    press(kLessonMenu + "ButtonRight");
    EXPECT_EQ(chooser()->LessonNo, 1);
    EXPECT_EQ(text(kLessonMenu + "LessonName"), "Forehand Loops");
    press(kLessonMenu + "ButtonRight");
    press(kLessonMenu + "ButtonRight");
    press(kLessonMenu + "ButtonRight");
    EXPECT_EQ(text(kLessonMenu + "LessonTitle"), "Backhand ('BH') II");
    // rfind with position 0 looks at the start only, so this asks whether the description begins
    // with these words.
    EXPECT_EQ(text(kLessonMenu + "LessonDescription").rfind("Perform consecutive backhand", 0), 0u) << "lessons 3 and 4 share 1 and 2's texts";
    // A number outside the catalogue leaves the panel as it was.
    chooser()->LessonNo = 12;
    // The panel gets two frames to react to 12 and must still show lesson 4.
    engine->runFrames(2);
    EXPECT_EQ(text(kLessonMenu + "LessonName"), "Backhand Loops II");
}

// From lesson 3 on, the progress must be at least the lesson's own number: 2 keeps lesson 3 shut
// and 3 opens it, while 5 keeps lesson 6 shut.
TEST_F(PracticeMenus, LessonsOneAndTwoAreOpenFromTheStartAndLaterOnesByProgress) {
    const struct {
        int progress, lesson;
        bool open;
    } cases[] = {{0, 1, true}, {0, 2, true}, {0, 3, false}, {2, 3, false}, {3, 3, true}, {5, 6, false}, {10, 9, true}};
    for (const auto& c : cases) {
        // Progress changes while the menu is running, so button and lock must follow the profile
        // without a restart.
        profile->change([&](Player& p) { p.LessonsUnlocked = c.progress; });
        chooser()->LessonNo = c.lesson;
        engine->runFrames(2);
        EXPECT_EQ(button(kLessonMenu + "ButtonStartLesson")->interactable(), c.open) << "progress " << c.progress << ", lesson " << c.lesson;
        const auto* lock = eng::GameObject::find(kLessonMenu + "Lock")->getComponent<eng::Image>();
        // A shut lesson may have no override sprite at all, so the pointer is tested before its
        // name.
        EXPECT_EQ(lock->overrideSprite && lock->overrideSprite->name == "Icon_Unlock", c.open);
    }
}

TEST_F(PracticeMenus, StartingALessonRemembersItAndLoadsItsScene) {
    profile->change([](Player& p) { p.LessonsUnlocked = 5; });
    chooser()->LessonNo = 5;
    engine->runFrames(2);
    // The scene changes during the frames run by press(). The menu's objects belong to the scene
    // left behind, so only the static value and the scene's name are read afterwards.
    press(kLessonMenu + "ButtonStartLesson");
    EXPECT_EQ(StaticScript::savedLessonsVariable, 5);
    EXPECT_EQ(engine->scene().name(), scenes::kPFHBH);
}

// sceneFor is static and takes its draw as an argument, so no engine or random numbers are needed.
// Progress 1 and negative progress both lead to the random lesson, as 9 does.
TEST(PracticeEntry, LeadsToTheNewestOpenLesson) {
    const struct {
        int progress;
        const char* scene;
    } cases[] = {{-3, scenes::kPRandom}, {0, scenes::kP1},     {1, scenes::kPRandom},        {2, scenes::kPBH},
                 {3, scenes::kP1II},     {4, scenes::kPBHII},  {5, scenes::kPFHBH},          {6, scenes::kPBHMidFH},
                 {7, scenes::kPStepAroundFH}, {8, scenes::kPBlock}, {9, scenes::kPRandom}};
    for (const auto& c : cases) EXPECT_STREQ(PracticeEntrySceneChange::sceneFor(c.progress, 0), c.scene) << c.progress;
    // Past the last lesson: each of lessons 3 to 9, never 1 or 2.
    std::set<std::string> seen;
    // Seven draws must give seven different scenes, so each draw from 0 to 6 has its own.
    for (int draw = 0; draw < 7; ++draw) seen.insert(PracticeEntrySceneChange::sceneFor(10, draw));
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.count(scenes::kP1) + seen.count(scenes::kPBH), 0u);
}

// Starts above the target: 57 shows as 50 / 50, the profile itself comes down to the target, and
// the bar has its width of 360.
TEST_F(PracticeMenus, AStrokeQuestIsCappedAtItsTargetAndThenClaimable) {
    start([](Player& p) { p.topSpinCounts = 57; });
    const std::string row = kQuestPanel + "StrokeQuest/";
    EXPECT_EQ(text(row + "Counts"), "50 / 50");
    EXPECT_EQ(profile->topSpinCounts, scenes::pieces::kTopSpinTarget) << "written back to the profile";
    auto* claim = eng::GameObject::find(row + "ButtonClaim");
    EXPECT_TRUE(claim->getComponent<eng::Image>()->enabled());
    EXPECT_FLOAT_EQ(eng::GameObject::find(row + "Bar")->getComponent<eng::RectTransform>()->sizeDelta().x, 360.0f);
}

// An A+ shows as a grade but brings no claim button; an S! does. The button's image tells whether
// the claim is on show.
TEST_F(PracticeMenus, ALessonQuestNeedsAnSAndClaimTenUsesItsOwnKey) {
    start([](Player& p) {
        p.L4 = std::string("A+");
        p.L7 = std::string("S!");
    });
    // All nine rows share one name, so a path cannot tell them apart. They are collected in child
    // order, which puts lesson n at index n - 1.
    std::vector<eng::GameObject*> rows;
    for (auto* child : quests->transform().children())
        if (child->gameObject().name() == "LessonQuest") rows.push_back(&child->gameObject());
    ASSERT_EQ(rows.size(), 9u);
    auto gradeOf = [&](int lesson) { return rows[static_cast<size_t>(lesson - 1)]->transform().find("Grade")->gameObject().getComponent<eng::Text>(); };
    auto claimOf = [&](int lesson) { return rows[static_cast<size_t>(lesson - 1)]->transform().find("ButtonClaim")->gameObject().getComponent<eng::Button>(); };
    EXPECT_EQ(gradeOf(4)->text, "A+");
    EXPECT_FALSE(claimOf(4)->gameObject().getComponent<eng::Image>()->enabled());
    EXPECT_EQ(gradeOf(1)->text, "") << "never graded";
    EXPECT_TRUE(claimOf(7)->gameObject().getComponent<eng::Image>()->enabled());

    // Lesson 7's quest is claim button 10.
    const int moneyBefore = profile->Money;
    // Pressed directly, without running a frame, because the checks below look at the button both
    // before and after the next frame.
    claimOf(7)->press();
    EXPECT_EQ(eng::Prefs::getInt("QL10"), 1);
    EXPECT_EQ(eng::Prefs::getInt("QL1"), 0);
    EXPECT_EQ(profile->Money, moneyBefore + scenes::pieces::kLessonQuestCash);
    EXPECT_TRUE(claimOf(7)->interactable()) << "disabled from the next frame on";
    engine->frame();
    EXPECT_FALSE(claimOf(7)->interactable());
    // Lesson 4's button is hidden but still interactable: the image and the interactable state are
    // separate.
    EXPECT_TRUE(claimOf(4)->interactable()) << "only that button";
}

TEST_F(PracticeMenus, AClaimPaysOnceAndIsRememberedAcrossARestart) {
    start([](Player& p) { p.L1 = std::string("S!"); });
    // The path leads to the first of the nine rows, lesson 1's, which is why L1 is the grade set
    // above. The lookup is repeated on each call because start() replaces the panel.
    auto claim = [&] { return eng::GameObject::find(kQuestPanel + "LessonQuest/ButtonClaim")->getComponent<eng::Button>(); };
    claim()->press();
    // The button is disabled only from the next frame on, so this press still reaches the handler,
    // which has to refuse the second payment itself.
    claim()->press();  // a second press in the same frame pays nothing more
    engine->frame();
    EXPECT_EQ(profile->Money, scenes::pieces::kLessonQuestCash);
    EXPECT_EQ(profile->Cookies, scenes::pieces::kLessonQuestCookies);

    // No profile edit this time: the grade, the balance and the claim all have to come from the
    // data folder.
    start();
    EXPECT_FALSE(claim()->interactable());
    // A button that is not interactable reports the refused press by returning false.
    EXPECT_FALSE(claim()->press());
    EXPECT_EQ(profile->Money, scenes::pieces::kLessonQuestCash) << "the saved balance, unchanged";
}

// The quest panel speaks the menu's language, as the home button that opens it does.
TEST_F(PracticeMenus, TheQuestPanelIsInThePlayersLanguage) {
    // An unknown language, Elvish here, must fall back to the English texts.
    struct Case {
        const char* language;
        const char* title;
        const char* strokes;
        const char* topspin;
        const char* lessonOne;
        const char* claim;
        const char* close;
    };
    for (const Case& c :
         {Case{"English", "QUESTS", "Strokes", "Topspin loops", "\"S!\" in Lesson 1", "Claim", "Close"},
          Case{"German", "AUFGABEN", "Schläge", "Topspin-Loops", "\"S!\" in Lektion 1", "Abholen", "Schließen"},
          Case{"Japanese", "クエスト", "ショット", "トップスピンループ", "レッスン1で「S!」", "受け取る", "閉じる"},
          Case{"Elvish", "QUESTS", "Strokes", "Topspin loops", "\"S!\" in Lesson 1", "Claim", "Close"}}) {
        SCOPED_TRACE(c.language);
        // Set before start(), so the panel is built under it. The choice has to outlast the old
        // engine, which start() destroys.
        eng::Localization::setFlagLanguage(c.language);
        start();
        EXPECT_EQ(text(kQuestPanel + "Title"), c.title);
        EXPECT_EQ(text(kQuestPanel + "StrokeHeading"), c.strokes);
        EXPECT_EQ(text(kQuestPanel + "StrokeQuest/Caption"), c.topspin);
        EXPECT_EQ(text(kQuestPanel + "LessonQuest/Caption"), c.lessonOne);
        EXPECT_EQ(text(kQuestPanel + "LessonQuest/ButtonClaim/Text"), c.claim);
        EXPECT_EQ(text(kQuestPanel + "ButtonClose/Text"), c.close);
    }
    // Since the choice outlasts an engine, it is replaced here and Elvish does not stay set for
    // later tests.
    eng::Localization::setFlagLanguage("");
}

}  // namespace
