// The locked message of the home menu's ladder and lesson chooser: a tap on the start of a
// locked rung or lesson shows why nothing starts and the message goes a second later; an open
// one starts as before.
#include <string>

#include "engine/ui/Button.h"
#include "game/core/Names.h"
#include "game/match/LegendsLadder.h"
#include "game/match/OpponentChoice.h"
#include "game/practice/LessonsChoice.h"
#include "game/profile/Player.h"
#include "game/ui/SceneLoading.h"
#include "game/ui/Text_Colour_Change_With_Lock.h"
#include "tests/game/ui/MenuSceneFixture.h"

namespace {

class LockedMessage : public menu_test::MenuScene {
protected:
    bool shown(const std::string& path) {
        eng::GameObject* go = object(path);
        return go && go->activeInHierarchy();
    }
    int loads() { return static_cast<int>(engine->sceneLoads().size()); }
};

TEST_F(LockedMessage, ALockedLegendSaysSoForASecondAndAnOpenOneStillStarts) {
    openHomeMenu();
    Player::find()->change([](Player& p) { p.LegendsUnlocked = 2; });
    tap("ButtonLegends");
    const std::string msg = std::string(objects::kLegendsCanvas) + "/LockedMsg";
    EXPECT_FALSE(shown(msg));

    // Rung 3 is locked: its start does nothing but say so.
    tap(objects::kLegendsRight);
    tap(objects::kLegendsRight);
    ASSERT_EQ(object(objects::kLegendsCanvas)->getComponent<OpponentChoice>()->OppoNo, 3);
    const int before = loads();
    tap(objects::kLegendsStart);
    EXPECT_TRUE(shown(msg));
    seconds(0.7);
    EXPECT_TRUE(shown(msg)) << "a second, not less";
    // A second tap keeps it up for a full second from then.
    tap(objects::kLegendsStart);
    seconds(0.7);
    EXPECT_TRUE(shown(msg));
    seconds(0.5);
    EXPECT_FALSE(shown(msg));
    EXPECT_EQ(loads(), before);
    EXPECT_EQ(engine->scene().name(), scenes::kStartMenu);

    // Closing the ladder under the message takes it along.
    tap(objects::kLegendsStart);
    tap("BttnLegendsClose");
    tap("ButtonLegends");
    EXPECT_FALSE(shown(msg));

    // Rung 2 is open: no message, the match loads.
    tap(objects::kLegendsRight);
    ASSERT_EQ(object(objects::kLegendsCanvas)->getComponent<OpponentChoice>()->OppoNo, 2);
    tap(objects::kLegendsStart);
    EXPECT_FALSE(shown(msg));
    seconds(1.0);
    EXPECT_EQ(engine->scene().name(), std::string(legends::rung(2)->scene));
}

TEST_F(LockedMessage, ALockedLessonSaysSoAndTheOpenOnesDoNot) {
    openHomeMenu();
    Player::find()->change([](Player& p) { p.LessonsUnlocked = 2; });
    tap("ButtonPractice");
    const std::string menu = std::string(objects::kPracticeCanvas) + "/";
    const std::string msg = menu + "LockedMsg";
    ASSERT_TRUE(canvasOn(objects::kPracticeCanvas));
    auto* chooser = object(objects::kPracticeCanvas)->getComponent<LessonsChoice>();

    // Lesson 3 is locked at this progress: its start only says so.
    tap(menu + "ButtonRight");
    tap(menu + "ButtonRight");
    ASSERT_EQ(chooser->LessonNo, 3);
    const size_t before = engine->sceneLoads().size();
    tap(menu + "ButtonStartLesson");
    EXPECT_TRUE(shown(msg));
    seconds(0.8);
    EXPECT_TRUE(shown(msg));
    seconds(0.4);
    EXPECT_FALSE(shown(msg)) << "gone after a second";
    EXPECT_EQ(engine->sceneLoads().size(), before);
    EXPECT_EQ(engine->scene().name(), scenes::kStartMenu);

    // Lessons 1 and 2 are open whatever the progress says: they start as before.
    for (const int lesson : {1, 2}) {
        if (lesson != 1) {
            openHomeMenu();
            tap("ButtonPractice");
            chooser = object(objects::kPracticeCanvas)->getComponent<LessonsChoice>();
        }
        while (chooser->LessonNo != lesson) tap(menu + "ButtonRight");
        tap(menu + "ButtonStartLesson");
        seconds(2.0);
        ASSERT_GT(engine->sceneLoads().size(), before);
        EXPECT_EQ(engine->sceneLoads().back().name, std::string(sceneflow::lessonScene(lesson))) << "lesson " << lesson;
    }
}

// The lock-aware cyan: legends follow the playable rule (opponent 1 always), lessons only the
// stored progress (lessons 1 and 2 get no exception).
TEST_F(LockedMessage, TheTitleTurnsCyanOnlyForWhatTheProgressHasReached) {
    openHomeMenu();
    eng::GameObject* legendsStart = object(objects::kLegendsStart);
    eng::GameObject* lessonStart = object(std::string(objects::kPracticeCanvas) + "/ButtonStartLesson");
    auto* legends = legendsStart->getComponent<Text_Colour_Change_With_Lock_2>();
    auto* lessons = lessonStart->getComponent<Text_Colour_Change_With_Lock>();
    ASSERT_TRUE(legends && lessons);
    struct Case {
        Text_Colour_Change* widget;
        int number;
        int progress;
        bool cyan;
    };
    for (const Case c : {Case{legends, 1, 0, true}, Case{legends, 2, 2, true}, Case{legends, 3, 2, false},
                         Case{lessons, 1, 0, false}, Case{lessons, 2, 2, true}, Case{lessons, 3, 2, false}}) {
        const bool legend = c.widget == legends;
        Player::find()->change([&](Player& p) { (legend ? p.LegendsUnlocked : p.LessonsUnlocked) = c.progress; });
        if (legend)
            legends->_OpponentChoiceScript->OppoNo = c.number;
        else
            lessons->_LessonsChoiceScript->LessonNo = c.number;
        c.widget->_ButtonText->color = c.widget->_White;
        c.widget->callOp("turnCyan");
        EXPECT_EQ(c.widget->_ButtonText->color == c.widget->_Cyan, c.cyan)
            << (legend ? "legend " : "lesson ") << c.number << " at progress " << c.progress;
    }
}

}  // namespace
