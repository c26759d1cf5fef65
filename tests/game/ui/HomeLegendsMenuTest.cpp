// The legends menu in the home menu: its button opens it, the back key leaves the quit question
// alone while it is open, its start fades out and loads the chosen rung, and the menu comes back
// on the opponent last started.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/MenuSceneFixture.h"

namespace {

class HomeLegends : public menu_test::MenuScene {
protected:
    std::string shownName() { return object(objects::kLegendsName)->getComponent<eng::Text>()->text; }
};

TEST_F(HomeLegends, TheHomeButtonOpensTheLadderWhichStartsTheChosenRung) {
    openHomeMenu();
    EXPECT_FALSE(object(objects::kLegendsCanvas)->activeSelf());
    tap("ButtonLegends");
    ASSERT_TRUE(object(objects::kLegendsCanvas)->activeSelf());
    EXPECT_EQ(shownName(), "Forever Quill");
    pressEscape();
    seconds(0.6);
    EXPECT_FALSE(canvasOn(objects::kQuitCanvas)) << "no quit question over the ladder";

    tap(objects::kLegendsStart);
    seconds(0.3);
    EXPECT_EQ(engine->scene().name(), scenes::kStartMenu) << "the fade first";
    seconds(0.6);
    EXPECT_EQ(engine->scene().name(), scenes::kLegendDefaultEasy);

    openHomeMenu();
    tap("ButtonLegends");
    EXPECT_EQ(shownName(), "Forever Quill");
    tap(objects::kLegendsRight);
    EXPECT_EQ(shownName(), "Master Oken");
    EXPECT_FALSE(object(objects::kLegendsStart)->getComponent<eng::Button>()->isInteractable());
    tap("BttnLegendsClose");
    EXPECT_FALSE(object(objects::kLegendsCanvas)->activeSelf());
}

}  // namespace
