// The legends menu in the home menu: its button opens it over the home page's own buttons, the
// back key closes it a layer at a time without the quit question, its start fades out and loads
// the chosen rung, and the menu comes back on the opponent last started.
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
    EXPECT_FALSE(canvasOn("FanLetterCanvas")) << "the home page's fan mail is not over the ladder";

    // The back key goes back one layer at a time: the description, then the ladder, and it
    // does not ask to quit on the way.
    tap("BttnLegendsInfo");
    ASSERT_TRUE(object("PanelLegendsInfo")->activeSelf());
    pressEscape();
    EXPECT_FALSE(object("PanelLegendsInfo")->activeSelf());
    EXPECT_TRUE(object(objects::kLegendsCanvas)->activeSelf());
    pressEscape();
    seconds(0.6);
    EXPECT_FALSE(object(objects::kLegendsCanvas)->activeSelf());
    EXPECT_FALSE(canvasOn(objects::kQuitCanvas)) << "no quit question on leaving the ladder";
    EXPECT_TRUE(canvasOn("FanLetterCanvas")) << "the fan mail is back with the home page";

    tap("ButtonLegends");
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
