// The fan letter beside the calendar, through the real input: open it, see the drawn amounts,
// collect them (saved before the next frame), and the letter is off until offered again.
#include <algorithm>

#include "engine/ui/Image.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/FanLetterTables.h"
#include "game/profile/SetFanLetterButtonFalse.h"
#include "tests/game/economy/EconomySceneFixture.h"

namespace {

constexpr const char* kLetter = "FanLetterCanvas/BttnFanLetter";
constexpr const char* kCollect = "FanLetterCanvas/FanLetterPanel/BttnPayOutOk";

class FanLetterScenario : public economy_test::EconomyScene {
protected:
    int shownAmount(const char* tag) { return std::stoi(eng::GameObject::findWithTag(tag)->getComponent<eng::Text>()->text); }
};

TEST_F(FanLetterScenario, CollectPaysTheDrawnAmountsOnceUntilOfferedAgain) {
    startGame(scenes::kFixtureCalendar);
    engine->runFrames(3);
    // The calendar sits over the middle; close it to reach the letter's panel.
    tap("CanvasOfCalendar/CalendarPanel/BttnCalendarClose");
    ASSERT_TRUE(button(kLetter)->isInteractable());
    EXPECT_TRUE(engine->scene().find("FanLetterCanvas/BttnFanLetter/AttentionMark")->getComponent<eng::Image>()->enabled());

    tap(kLetter);
    ASSERT_TRUE(engine->scene().find("FanLetterCanvas/FanLetterPanel") != nullptr);
    const int cash = shownAmount(tags::kWowCashAmt), cookies = shownAmount(tags::kWowCookiesAmt);
    EXPECT_NE(std::find(fanletter::kCash.begin(), fanletter::kCash.end(), cash), fanletter::kCash.end()) << cash;
    EXPECT_NE(std::find(fanletter::kCookies.begin(), fanletter::kCookies.end(), cookies), fanletter::kCookies.end()) << cookies;

    tap(kCollect);
    ASSERT_TRUE(saved().has_value());
    EXPECT_EQ(saved()->Money, cash);
    EXPECT_EQ(saved()->Cookies, cookies);
    EXPECT_EQ(engine->scene().find("FanLetterCanvas/FanLetterPanel"), nullptr);  // closed
    EXPECT_FALSE(button(kLetter)->isInteractable());
    EXPECT_FALSE(engine->scene().find("FanLetterCanvas/BttnFanLetter/AttentionMark")->getComponent<eng::Image>()->enabled());
    tap(kLetter);
    EXPECT_EQ(saved()->Money, cash);

    engine->scene().find(kLetter)->getComponent<SetFanLetterButtonFalse>()->Reset();
    EXPECT_TRUE(button(kLetter)->isInteractable());
}

}  // namespace
