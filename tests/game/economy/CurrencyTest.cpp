// Balances: the one crediting rule behind every income (saved before the next frame), the
// counters' counting animation, the fixed rewards and the fan letter.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/profile/BalanceCounting.h"
#include "game/services/RewardCredit.h"
#include "game/profile/ClickedCashAndCookiesButton.h"
#include "game/profile/ClickedCashButton.h"
#include "game/profile/ClickedCookiesButton.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/FanLetterTables.h"
#include "game/profile/PassPayOutInfo.h"
#include "game/profile/Reset.h"
#include "game/profile/SaveReward.h"
#include "game/profile/SaveRewardV.h"
#include "game/profile/UpdatingCookiesValue.h"
#include "game/profile/payOut.h"
#include "game/profile/updatingCashValue.h"
#include "game/services/AdsManager.h"
#include "tests/game/profile/ProfileTestEngine.h"

namespace {

// Checks how money and cookies enter the profile and how they reach the screen. The fixture puts
// two counters on tagged texts, and its helpers read either a text after each frame or the
// balances in the save file, so a test can tell what is saved from what is shown. Tests of the
// counters create the profile holder first, then the counters, and run a frame so that a starting
// balance is on screen before anything changes. The two step tests at the top need no engine, and
// the income and reward tables feed one test body each.
class Currency : public ProfileTestEngine {
protected:
    /// The home menu's two counters on their tagged texts.
    void createCounters() {
        eng::GameObject* canvas = eng::ui::createCanvas("BalanceCanvas");
        eng::GameObject* c = eng::ui::createElement("Cash", canvas->transform());
        c->setTag(tags::kTextCash);
        cashText = c->addComponent<eng::Text>();
        cash = c->addComponent<updatingCashValue>();
        eng::GameObject* k = eng::ui::createElement("Cookies", canvas->transform());
        k->setTag(tags::kTextCookies);
        cookiesText = k->addComponent<eng::Text>();
        cookies = k->addComponent<UpdatingCookiesValue>();
    }
    /// The texts shown on the next `frames` frames.
    std::vector<std::string> shown(eng::Text* text, int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            // The frame runs before the text is read, so the first entry is the state one frame
            // after the call, not the state at the call.
            engine->frame();
            out.push_back(text->text);
        }
        return out;
    }
    // Reads the file rather than the live Player. The optional is dereferenced unchecked, so a
    // save must exist by then.
    int32_t savedMoney() { return SaveSystem::LoadPlayer()->Money; }
    int32_t savedCookies() { return SaveSystem::LoadPlayer()->Cookies; }

    eng::Text* cashText = nullptr;
    eng::Text* cookiesText = nullptr;
    updatingCashValue* cash = nullptr;
    UpdatingCookiesValue* cookies = nullptr;
};

// A difference below the threshold takes the small step and one above it the large step; one
// exactly equal keeps the previous step. The sign counts: -24000 lies below 20000, so a large
// decrease still goes in small steps of 100.
TEST(BalanceCounting, StepsByDifference) {
    struct Case {
        int32_t difference, threshold, previous, step;
    } cases[] = {
        {500, 20000, 0, 100},      {19999, 20000, 0, 100},   {20001, 20000, 0, 1000},  {20000, 20000, 1000, 1000},
        {20000, 20000, 0, 100},    {-24000, 20000, 1000, 100}, {199, 200, 0, 1},        {201, 200, 0, 10},
        {200, 200, 10, 10},        {-1000, 200, 10, 1},
    };
    for (const Case& c : cases) {
        // The threshold tells which counter a row belongs to: 20000 goes with the cash steps 100
        // and 1000, 200 with the cookie steps 1 and 10.
        const bool cashTable = c.threshold == 20000;
        EXPECT_EQ(balancecounting::chooseStep(c.difference, c.threshold, cashTable ? 100 : 1, cashTable ? 1000 : 10, c.previous),
                  c.step)
            << c.difference;
    }
}

TEST(BalanceCounting, NeverStepsPastTheTarget) {
    int32_t shown = 0;
    std::vector<int32_t> seen;
    while (balancecounting::advance(shown, 250, 100)) seen.push_back(shown);
    // From 200 a full step would reach 300, so the last one is cut to 50. The call that lands on
    // the target still returns true, which is why 250 is in the list; the next one returns false
    // and ends the loop.
    EXPECT_EQ(seen, (std::vector<int32_t>{100, 200, 250}));
    // Only 47 below the largest int32_t, so adding a full step of 1000 would overflow. The count
    // must land on the maximum and stop there.
    shown = 2147483600;
    while (balancecounting::advance(shown, 2147483647, 1000)) {
    }
    EXPECT_EQ(shown, 2147483647);
}

TEST_F(Currency, CashCounterCountsOneStepPerFrameAndStops) {
    Player* p = createProfileHolder();
    createCounters();
    p->Money = 1400;
    engine->frame();
    EXPECT_EQ(cashText->text, "1400");  // shown at once on creation
    // The two ends are set by hand before mannualUpdate2 starts the count, so it begins at 900
    // although the text already shows 1400.
    cash->beforeChange = 900;
    cash->afterChange = 1400;
    cash->mannualUpdate2();
    // The difference of 500 gives a step of 100: five frames lead from 900 to 1400, and the two
    // extra frames show that it stays there.
    EXPECT_EQ(shown(cashText, 7), (std::vector<std::string>{"1000", "1100", "1200", "1300", "1400", "1400", "1400"}));
    EXPECT_FALSE(cash->numbersUpdateAnimation);
}

TEST_F(Currency, ABigRiseCountsInThousandsAndADecreaseInHundreds) {
    createProfileHolder();
    createCounters();
    engine->frame();
    cash->beforeChange = 0;
    cash->afterChange = 30000;
    cash->mannualUpdate2();
    EXPECT_EQ(cash->changing, 1000);
    EXPECT_EQ(shown(cashText, 2), (std::vector<std::string>{"1000", "2000"}));
    // Starts a second count while the first is still at 2000. The new pair decides where it
    // begins, so the next text is 23900.
    cash->beforeChange = 24000;
    cash->afterChange = 0;
    cash->mannualUpdate2();
    EXPECT_EQ(cash->changing, 100);
    EXPECT_EQ(shown(cashText, 2), (std::vector<std::string>{"23900", "23800"}));
    // 23800 is left at 100 per frame, which takes 238 frames; 240 leaves two to spare.
    engine->runFrames(240);
    EXPECT_EQ(cashText->text, "0");
}

// One row of the income table. The amounts go straight to the crediting call, and the name only
// labels the test case.
struct Income {
    const char* name;
    int32_t cash, cookies;
};
class Incomes : public Currency, public ::testing::WithParamInterface<Income> {};

TEST_P(Incomes, EachCreditIsSavedBeforeTheNextFrameAndCounted) {
    Player* p = createProfileHolder();
    createCounters();
    p->change([](Player& pl) {
        pl.Money = 1000;
        pl.Cookies = 10;
    });
    engine->frame();
    // No frame runs between this call and the reads below, so a credit that left the saving to a
    // later frame would fail here.
    ASSERT_TRUE(rewardcredit::credit(GetParam().cash, GetParam().cookies, rewardcredit::Display::Count));
    EXPECT_EQ(savedMoney(), 1000 + GetParam().cash);
    EXPECT_EQ(savedCookies(), 10 + GetParam().cookies);
    EXPECT_EQ(p->Money, 1000 + GetParam().cash);
    // The counters count from the old balance to the new one.
    engine->runFrames(150);
    // The longest count in the table is 10000 cash, 100 frames at 100 each, so the 150 frames
    // above are enough for every row.
    EXPECT_EQ(cashText->text, std::to_string(1000 + GetParam().cash));
    EXPECT_EQ(cookiesText->text, std::to_string(10 + GetParam().cookies));
}

INSTANTIATE_TEST_SUITE_P(Table, Incomes,
                         ::testing::Values(Income{"LessonGradeE", 25, 0}, Income{"LessonGradeS", 175, 4},
                                           Income{"RewardedCashOffer", 500, 0}, Income{"RewardedCookiesOffer", 0, 5},
                                           Income{"FanLetterLowest", 1200, 7}, Income{"FanLetterHighest", 2000, 15},
                                           Income{"ThermometerAward", 500, 5}, Income{"DailyTenThousand", 10000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Currency, BalancesNeverWrap) {
    Player* p = createProfileHolder();
    p->change([](Player& pl) { pl.Money = 2147483000; });
    // The true sum would be 2147485000, which is 1353 too many for int32_t. The credit still
    // succeeds and the balance stops at the maximum.
    ASSERT_TRUE(rewardcredit::credit(2000, 0));
    EXPECT_EQ(savedMoney(), 2147483647);
}

TEST_F(Currency, WithoutAProfileNothingIsCreditedAndTheLogSaysSo) {
    EXPECT_FALSE(rewardcredit::credit(500, 5));
    EXPECT_TRUE(eng::Log::contains("not paid: the scene has no profile"));
    // An empty optional means there is no save to load, so the refused credit did not create one
    // either.
    EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
}

struct FixedReward {
    const char* name;
    // Chooses the component under test: true adds SaveRewardV, false adds SaveReward.
    bool v;
    int32_t cash, cookies;
};
class FixedRewards : public Currency, public ::testing::WithParamInterface<FixedReward> {};

TEST_P(FixedRewards, CreditOnCreationOnce) {
    createProfileHolder();
    eng::GameObject* go = scene().createGameObject("Reward");
    if (GetParam().v)
        go->addComponent<SaveRewardV>();
    else
        go->addComponent<SaveReward>();
    // Adding the component is the only trigger. Several frames run so that a reward paid again on
    // each frame would show up as a larger balance.
    engine->runFrames(3);
    EXPECT_EQ(savedMoney(), GetParam().cash);
    EXPECT_EQ(savedCookies(), GetParam().cookies);
    // After the scene change the live profile must hold the same cash, neither lost nor paid a
    // second time.
    nextScene();
    EXPECT_EQ(Player::find()->Money, GetParam().cash);
}

INSTANTIATE_TEST_SUITE_P(Table, FixedRewards,
                         ::testing::Values(FixedReward{"SaveReward", false, 200, 5}, FixedReward{"SaveRewardV", true, 500, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Currency, FanLetterDrawsOnlyTableValuesAndEveryOneOfThem) {
    createProfileHolder();
    eng::GameObject* letter = scene().createGameObject("FanLetter");
    auto* info = letter->addComponent<PassPayOutInfo>();
    auto* draw = letter->addComponent<Reset>();
    std::set<int32_t> cashSeen, cookiesSeen;
    // The fixed seed makes the 2000 draws the same on each run, so the check for complete coverage
    // cannot fail by chance.
    eng::Random::initState(7);
    for (int i = 0; i < 2000; ++i) {
        draw->reset();
        cashSeen.insert(info->howMuchCashInfo);
        cookiesSeen.insert(info->howManyCookiesInfo);
    }
    // Comparing whole sets checks both directions: a drawn value outside the table fails, and so
    // does a table value that never came up.
    EXPECT_EQ(cashSeen, std::set<int32_t>(fanletter::kCash.begin(), fanletter::kCash.end()));
    EXPECT_EQ(cookiesSeen, std::set<int32_t>(fanletter::kCookies.begin(), fanletter::kCookies.end()));
}

TEST_F(Currency, FanLetterCollectPaysTheDrawnAmountsAndShowsThemAtOnce) {
    Player* p = createProfileHolder();
    createCounters();
    p->change([](Player& pl) { pl.Money = 300; });
    eng::GameObject* ok = scene().createGameObject("BttnPayOutOk");
    ok->setTag(tags::kBttnPayOutOk);
    auto* pay = ok->addComponent<payOut>();
    eng::GameObject* letter = scene().createGameObject("FanLetter");
    auto* info = letter->addComponent<PassPayOutInfo>();
    engine->frame();
    info->howMuchCashInfo = 1700;
    info->howManyCookiesInfo = 12;
    // The amounts must be handed over before PayOut credits them: 300 + 1700 gives 2000. No frame
    // follows, so the texts below can only be right if they are set directly instead of being
    // counted up.
    info->passPayOutInfo();
    pay->PayOut();
    EXPECT_EQ(savedMoney(), 2000);
    EXPECT_EQ(savedCookies(), 12);
    EXPECT_TRUE(eng::Log::contains("+ cash: 1700,+ cookies: 12"));
    EXPECT_EQ(cashText->text, "2000");
    EXPECT_EQ(cookiesText->text, "12");
}

TEST_F(Currency, TheAdvertisementRoutesTellTheAdsManagerWhatToPay) {
    createProfileHolder();
    eng::GameObject* adsGo = scene().createGameObject("AdsManager");
    adsGo->setTag(tags::kAdsManager);
    auto* ads = adsGo->addComponent<AdsManager>();
    eng::GameObject* letter = scene().createGameObject("FanLetter");
    letter->addComponent<PassPayOutInfo>();
    auto* draw = letter->addComponent<Reset>();
    auto* route = letter->addComponent<ClickedCashAndCookiesButton>();
    auto* cashOffer = letter->addComponent<ClickedCashButton>();
    auto* cookiesOffer = letter->addComponent<ClickedCookiesButton>();
    engine->frame();

    draw->reset();
    // The drawn amounts are passed on before the offer is clicked. The checks compare with the
    // letter's own fields, so the test holds whichever values were drawn.
    route->PassCashCookiesValue();
    route->clickedCashAndCookiesButton();
    EXPECT_EQ(ads->howMuchCash, letter->getComponent<PassPayOutInfo>()->howMuchCashInfo);
    EXPECT_EQ(ads->howManyCookies, letter->getComponent<PassPayOutInfo>()->howManyCookiesInfo);
    // CashOrCookies records which route was taken: 1 for cash, 2 for cookies, and 3 or 4 for the
    // two combined buttons.
    EXPECT_EQ(ads->CashOrCookies, 3);
    route->clickedCashAnCookiesButton2();
    EXPECT_EQ(ads->CashOrCookies, 4);
    cashOffer->clickedCashButton();
    EXPECT_EQ(ads->CashOrCookies, 1);
    cookiesOffer->clickedCookiesButton();
    EXPECT_EQ(ads->CashOrCookies, 2);
}

}  // namespace
