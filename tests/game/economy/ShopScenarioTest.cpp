// The paddle shop through the real touch input: buying with exactly enough and one short,
// paying in cookies, equipping, the equipped paddle in the match, the 3D shelf and the
// try-out rally played by the autoplay bot.
#include <memory>
#include <vector>

#include "bot/AutoplayBot.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/Names.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/player/PaddleModelFromSaving.h"
#include "game/player/PlayerBehaviourDetector.h"
#include "game/practice/DrillLauncher.h"
#include "game/practice/HitCountDisplay.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/Player.h"
#include "game/profile/TouchControlsShop_II.h"
#include "scenes/AssetResources.h"
#include "tests/game/economy/EconomySceneFixture.h"

namespace {

// Ends in a slash because child names are appended to it: with `paddleButton(5)` the path becomes
// "CanvasRacket/ScrollView/PaddleBttn5", and "Ring5" is joined on in the same way.
constexpr const char* kList = "CanvasRacket/ScrollView/";
constexpr const char* kBuyCash = "CanvasRacket/BuyPanel/BttnBuyCash";
constexpr const char* kBuyCookies = "CanvasRacket/BuyPanel/BttnBuyCookies";
constexpr const char* kYes = "CanvasRacket/ConfirmPanel/BttnYes";

// Drives the list shop by taps alone. A test opens it with `openShopWith`, goes through
// `openBuyPanel` and `buyWith`, then compares three separate things: the saved file, the panels
// and texts on screen, and the balance counters, which trail behind the saved balance.
class ShopScenario : public economy_test::EconomyScene {
protected:
    /// A profile with these balances and paddles, saved, then the shop list opened on it.
    void openShopWith(const std::function<void(Player&)>& profile) {
        // The scene is started twice. The first start gives `Player::find()` a profile to change;
        // the second builds the list from the changed one, so prices, rings and balances are not
        // those of the profile before.
        startGame(scenes::kFixtureShopList);
        Player::find()->change(profile);
        startGame(scenes::kFixtureShopList);
        engine->runFrames(3);
    }
    std::string paddleButton(int id) { return std::string(kList) + "PaddleBttn" + std::to_string(id); }
    bool shown(const std::string& path) {
        // The second argument makes the search reach inactive objects as well. A path that matches
        // nothing also gives false, so false means "hidden" only for a path that exists.
        eng::GameObject* go = engine->scene().find(path, true);
        return go && go->activeInHierarchy();
    }
    /// Opens the buy panel of paddle `id` and lets the buy buttons decide.
    void openBuyPanel(int id) {
        tap(paddleButton(id));
        // ASSERT leaves only this helper, as GoogleTest defines it; the calling test runs on after
        // the failure.
        ASSERT_TRUE(shown("CanvasRacket/BuyPanel")) << id;
        engine->runFrames(3);
    }
    void buyWith(const char* buyButton) {
        // Checked before the tap, so a button that is off is reported as such and not as a confirm
        // panel that failed to open.
        ASSERT_TRUE(button(buyButton)->isInteractable()) << buyButton;
        tap(buyButton);
        ASSERT_TRUE(shown("CanvasRacket/ConfirmPanel"));
        tap(kYes);
    }
    // Reads the counter's text, not the balance. After a purchase the two differ until the counter
    // has run down.
    std::string cashShown() { return engine->scene().find("BalanceCanvas/BalanceBar/CashText")->getComponent<eng::Text>()->text; }
    std::string cookiesShown() {
        return engine->scene().find("BalanceCanvas/BalanceBar/CookiesText")->getComponent<eng::Text>()->text;
    }
};

TEST_F(ShopScenario, ExactlyEnoughCashBuysZizLeavesZeroAndNoFurtherCashPurchase) {
    // 24000 is exactly the cash price of paddle 5, so the purchase has to leave 0 and not be
    // refused for lack of a remainder.
    openShopWith([](Player& p) { p.Money = 24000; });
    openBuyPanel(5);
    buyWith(kBuyCash);
    // In the file before the next frame: paid, owned, equipped.
    const auto file = saved();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Money, 0);
    // Despite its name the field reads 1 once the paddle is owned.
    EXPECT_EQ(file->ZIZLocked, 1);
    EXPECT_EQ(file->Paddle, 5);
    EXPECT_FALSE(shown("CanvasRacket/ConfirmPanel"));
    EXPECT_FALSE(shown("CanvasRacket/BuyPanel"));
    // The cash counter counts down in hundreds, from the frame of the purchase on.
    EXPECT_EQ(cashShown(), "23900");
    engine->frame();
    EXPECT_EQ(cashShown(), "23800");
    // 24000 in steps of 100 takes 240 frames. Two steps are already seen above, 238 remain, and
    // 260 frames leave some to spare; the counter must also stop at 0 and not run below it.
    engine->runFrames(260);
    EXPECT_EQ(cashShown(), "0");

    // The panel opens even with no money; it is the buy button inside it that refuses.
    openBuyPanel(2);
    EXPECT_FALSE(button(kBuyCash)->isInteractable());
    tap(kBuyCash);
    EXPECT_FALSE(shown("CanvasRacket/ConfirmPanel"));
}

// One row of the table: the starting balances, the paddle whose panel is opened, and whether each
// of the two buy buttons must then work. The two answers are independent of each other.
struct Threshold {
    const char* name;
    int paddle;
    int32_t money, cookies;
    bool cashOk, cookiesOk;
};
class ShopThresholds : public ShopScenario, public ::testing::WithParamInterface<Threshold> {};

TEST_P(ShopThresholds, BuyButtonsOnlyWorkWithEnough) {
    const Threshold& c = GetParam();
    openShopWith([&](Player& p) {
        p.Money = c.money;
        p.Cookies = c.cookies;
    });
    openBuyPanel(c.paddle);
    EXPECT_EQ(button(kBuyCash)->isInteractable(), c.cashOk);
    EXPECT_EQ(button(kBuyCookies)->isInteractable(), c.cookiesOk);
    // The cover is a separate object named after its button plus "Cover", and must be visible
    // exactly when the button is off.
    EXPECT_EQ(shown(std::string(kBuyCash) + "Cover"), !c.cashOk);
    EXPECT_EQ(shown(std::string(kBuyCookies) + "Cover"), !c.cookiesOk);
    // A tap on a button that is off buys nothing.
    if (!c.cashOk) {
        tap(kBuyCash);
        EXPECT_FALSE(shown("CanvasRacket/ConfirmPanel"));
        // The base paddle, 1, must still be equipped and the money untouched, which shows that the
        // tap neither paid nor equipped.
        EXPECT_EQ(saved()->Money, c.money);
        EXPECT_EQ(saved()->Paddle, 1);
    }
}

// Rows sit on a price or one below it: 9999 is refused and 10000 accepted for paddle 2, likewise
// 99 and 100 cookies. The last row has 1000 cookies accepted while 99999 cash is refused, so each
// currency is judged by its own price. GoogleTest needs the names to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, ShopThresholds,
    ::testing::Values(Threshold{"VozivudeOneShort", 2, 9999, 99, false, false}, Threshold{"VozivudeExact", 2, 10000, 100, true, true},
                      Threshold{"LotusPinkExact", 3, 10000, 100, true, true}, Threshold{"VavOneShort", 4, 11999, 119, false, false},
                      Threshold{"ZizOneShort", 5, 23999, 239, false, false}, Threshold{"VuvCookiesOneShort", 6, 0, 999, false, false},
                      Threshold{"VuvCookiesExact", 6, 99999, 1000, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopScenario, VavForCookiesEquipsItAndCountsCookiesDownOneAFrame) {
    // Paddle 4 costs 120 cookies, so 130 leave 10 in the file. The counter is then only at 129,
    // since it has taken a single step of one.
    openShopWith([](Player& p) { p.Cookies = 130; });
    openBuyPanel(4);
    buyWith(kBuyCookies);
    const auto file = saved();
    EXPECT_EQ(file->Paddle, 4);
    EXPECT_EQ(file->VAVLocked, 1);
    EXPECT_EQ(file->Cookies, 10);
    EXPECT_EQ(cookiesShown(), "129");
    engine->frame();
    EXPECT_EQ(cookiesShown(), "128");
    engine->frame();
    EXPECT_EQ(cookiesShown(), "127");
    // Owned now: the lock picture opens and a tap equips instead of opening the buy panel.
    tap(paddleButton(1));
    // The base paddle goes on first. The purchase had already equipped 4, so without this step the
    // tap on 4 below would change nothing and prove nothing.
    EXPECT_EQ(saved()->Paddle, 1);
    tap(paddleButton(4));
    EXPECT_FALSE(shown("CanvasRacket/BuyPanel"));
    EXPECT_EQ(saved()->Paddle, 4);
    EXPECT_EQ(engine->scene().find(paddleButton(4) + "/Lock")->getComponent<eng::Image>()->sprite->name, "Icon_Unlock");
}

TEST_F(ShopScenario, EquippingTheBasePaddleLightsOnlyItsRing) {
    // Paddle 2 is made owned and equipped directly in the profile, so its ring is lit before the
    // tap and must go out afterwards.
    openShopWith([](Player& p) {
        p.RevolverLocked = 1;
        p.Paddle = 2;
    });
    EXPECT_TRUE(shown(std::string(kList) + "Ring2"));
    tap(paddleButton(1));
    EXPECT_EQ(saved()->Paddle, 1);
    // Checks all six rings, so a ring left lit beside the new one fails too.
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(shown(std::string(kList) + "Ring" + std::to_string(id)), id == 1) << id;
}

// What the list shows of a paddle bought: its ring as the equipped one and "OWNED" for its
// price, at once and after a restart.
TEST_F(ShopScenario, ABoughtPaddleIsRingedAndShownOwnedNotPriced) {
    const auto priceOf = [this](int id) {
        return engine->scene().find(paddleButton(id) + "/Price")->getComponent<eng::Text>()->text;
    };
    const auto ringed = [this](int lit) {
        for (int id = 1; id <= 6; ++id)
            EXPECT_EQ(shown(std::string(kList) + "Ring" + std::to_string(id)), id == lit) << id;
    };
    openShopWith([](Player& p) { p.Money = 30000; });
    // The base paddle counts as owned without a purchase.
    EXPECT_EQ(priceOf(1), "OWNED");
    EXPECT_EQ(priceOf(5), "24000 cash / 240 cookies");
    openBuyPanel(5);
    buyWith(kBuyCash);
    engine->frame();
    ringed(5);
    EXPECT_EQ(priceOf(5), "OWNED");
    // 6000 cash is left, too little for paddle 4 at 12000. The label must still be the plain
    // price, since the list does not depend on what can be afforded.
    EXPECT_EQ(priceOf(4), "12000 cash / 120 cookies");

    // No profile is set this time, so the ring and "OWNED" can only come from what the purchase
    // saved.
    startGame(scenes::kFixtureShopList);
    engine->runFrames(3);
    ringed(5);
    EXPECT_EQ(priceOf(5), "OWNED");
    EXPECT_EQ(priceOf(2), "10000 cash / 100 cookies");
}

// The buy panel says what the paddle costs in each currency, whether it can be paid or not.
TEST_F(ShopScenario, TheBuyButtonsShowThePricesOfThePanelsPaddle) {
    // 12000 is half the price of paddle 5 and exactly that of paddle 4, so the captions are read
    // once with too little cash and once with enough.
    openShopWith([](Player& p) { p.Money = 12000; });
    openBuyPanel(5);
    EXPECT_EQ(caption(kBuyCash), "CASH\n24000");
    EXPECT_EQ(caption(kBuyCookies), "COOKIES\n240");
    tap("CanvasRacket/BuyPanel/BttnBuyCancel");
    // Opens the same panel for another paddle; captions left over from paddle 5 would still read
    // 24000 and 240.
    openBuyPanel(4);
    EXPECT_EQ(caption(kBuyCash), "CASH\n12000");
    EXPECT_EQ(caption(kBuyCookies), "COOKIES\n120");
}

TEST_F(ShopScenario, TheBoughtPaddleIsTheOneInTheMatch) {
    openShopWith([](Player& p) { p.Money = 30000; });
    openBuyPanel(5);
    buyWith(kBuyCash);
    // The match is started without touching the profile, so the paddle in it has to come from the
    // saved purchase.
    startGame(scenes::kStandardMatch);
    engine->runFrames(5);
    eng::GameObject* bat = eng::GameObject::findWithTag(tags::kPlayerBat);
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->getComponent<eng::MeshRenderer>()->mesh(), scenes::meshes::paddle(5));
}

// Works on the 3D shelf, where items are touched at their place in the camera's picture and not
// through a button path.
class ShelfScenario : public economy_test::EconomyScene {
protected:
    // Projects the item's present position through the present main camera. Call it right before
    // the tap: the result is out of date once the item moves or another camera becomes the main
    // one.
    eng::Vec2 onScreen(const std::string& item) {
        const eng::Vec3 p = eng::Camera::main()->worldToScreenPoint(engine->scene().find(item)->transform().position());
        return {p.x, p.y};
    }
    TouchControlsShop_II* shelf() { return engine->scene().find("ShelfControls")->getComponent<TouchControlsShop_II>(); }
};

TEST_F(ShelfScenario, ATouchBringsAPaddleForwardAndPutBackReturnsIt) {
    startGame(scenes::kFixtureShopShelf);
    engine->runFrames(3);
    // Taken before the touch, because the paddle leaves this place and must come back to it.
    const eng::Vec3 home = engine->scene().find("ShelfPaddle2")->transform().position();
    tapAt(onScreen("ShelfPaddle2"));
    EXPECT_EQ(shelf()->_selectedBuyable.get(), engine->scene().find("ShelfPaddle2"));
    EXPECT_TRUE(engine->scene().find("ShelfCanvas/DescriptionPanel")->activeInHierarchy());
    // Coming forward takes time. Two seconds of frames let the paddle arrive before its distance
    // to the display point and the permission to return are checked.
    engine->runFrames(120);
    const eng::Vec3 shown = engine->scene().find("ShelfPaddle2")->transform().position();
    EXPECT_LT(eng::Vec3::distance(shown, engine->scene().find("ShelfDisplayPoint")->transform().position()), 0.05f);
    EXPECT_TRUE(shelf()->_allowedToReturn);
    // Only one item out at a time: the shelf ignores touches until it is back.
    tapAt(onScreen("ShelfPaddle4"));
    EXPECT_EQ(shelf()->_selectedBuyable.get(), engine->scene().find("ShelfPaddle2"));

    tap("ShelfCanvas/DescriptionPanel/BttnPutBack");
    engine->runFrames(120);
    EXPECT_LT(eng::Vec3::distance(engine->scene().find("ShelfPaddle2")->transform().position(), home), 0.05f);
    EXPECT_EQ(shelf()->_selectedBuyable.get(), nullptr);
    // The same touch that was ignored above now selects, which shows it had been on target and was
    // refused only because paddle 2 was out.
    tapAt(onScreen("ShelfPaddle4"));
    EXPECT_EQ(shelf()->_selectedBuyable.get(), engine->scene().find("ShelfPaddle4"));
}

TEST_F(ShelfScenario, FromTheListToTheShelfAndBack) {
    startGame(scenes::kFixtureShopList);
    engine->runFrames(3);
    tap("CanvasRacket/BttnShelf");
    EXPECT_EQ(eng::Camera::main()->gameObject().name(), "ShopSecondCamera");
    // Works only after the camera change above, since `onScreen` uses whichever camera is the main
    // one.
    tapAt(onScreen("ShelfPaddle3"));
    EXPECT_EQ(shelf()->_selectedBuyable.get(), engine->scene().find("ShelfPaddle3"));
    // Goes back while paddle 3 is still selected; leaving must not depend on putting it back
    // first.
    tap("ShelfCanvas/BttnShelfToList");
    EXPECT_EQ(eng::Camera::main()->gameObject().name(), "Main Camera");
    EXPECT_TRUE(engine->scene().find("CanvasRacket")->getComponent<eng::Canvas>()->enabled());
    EXPECT_FALSE(shelf()->enabled());
}

TEST_F(ShelfScenario, TouchesInTheSideStripsNeverSelect) {
    startGame(scenes::kFixtureShopShelf);
    engine->runFrames(3);
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    // Taps columns at both screen edges and further in, at 12% and 90.5% of the width, from 20% of
    // the height upwards in steps of 5%. A selection would last until put back, so one check after
    // the loops covers every tap.
    for (float x : {0.0f, 0.12f * w, 0.905f * w, w - 1.0f})
        for (float y = 0.2f * h; y < 0.9f * h; y += 0.05f * h) tapAt({x, y});
    EXPECT_EQ(shelf()->_selectedBuyable.get(), nullptr);
}

TEST_F(ShelfScenario, TheTryOutRallyReturnsBallsWithTheChosenPaddle) {
    startGame(scenes::kFixtureShopShelf);
    engine->runFrames(3);
    tapAt(onScreen("ShelfPaddle3"));
    engine->runFrames(60);
    tap("ShelfCanvas/DescriptionPanel/BttnTry");
    eng::GameObject* bat = eng::GameObject::findWithTag(tags::kPlayerBat);
    // Paddle 3 was only touched on the shelf, not bought, yet the bat must show it for the rally.
    EXPECT_EQ(bat->getComponent<PaddleModelFromSaving>()->shownPaddle(), 3);
    EXPECT_EQ(bat->getComponent<eng::MeshRenderer>()->mesh(), scenes::meshes::paddle(3));
    EXPECT_TRUE(engine->scene().find("ShelfCanvas/BttnDone")->activeInHierarchy());

    bot::AutoplayBot player(1.0f, 5);
    // The input keeps a pointer to this local bot, so it must be taken off again before the test
    // ends.
    engine->input().addSource(&player);
    const HitCountDisplay* hits = eng::GameObject::findWithTag(tags::kHitCountDisplay)->getComponent<HitCountDisplay>();
    int returns = 0, last = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        engine->frame();
        // The display drops back when a new rally begins, so only rises are added up: readings 1,
        // 2, 0, 1 give 1 + 1 + 0 + 1 = 3 returns.
        if (hits->HitCounts > last) returns += hits->HitCounts - last;
        last = hits->HitCounts;
    }
    engine->input().removeSource(&player);
    // The bot may have been removed with its finger still down. Cancelling that finger and running
    // a frame keeps it from mixing with the tap on Done.
    engine->input().pointerCancel(bot::AutoplayBot::kFinger);
    engine->frame();
    EXPECT_GE(returns, 5) << returns;
    // Each return went past the stroke detector, which saw where the ball was hit.
    const auto* detector = eng::GameObject::findWithTag(tags::kPlayerBehaviourDetector)->getComponent<PlayerBehaviourDetector>();
    // The player's end of the table is at negative z, so a hit recorded at the net, z = 0, would
    // fail.
    EXPECT_LT(detector->_BallCollisionPos.z, -1.0f);
    for (const auto& line : eng::Log::lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;

    // Done: back to the shelf, the feeder off.
    tap("ShelfCanvas/BttnDone");
    // The button is expected to be hidden, so the search has to include inactive objects;
    // otherwise there would be nothing to ask.
    EXPECT_FALSE(engine->scene().find("ShelfCanvas/BttnDone", true)->activeInHierarchy());
    EXPECT_EQ(eng::Camera::main()->gameObject().name(), "ShopSecondCamera");
}

// LIST is on screen during the try-out too: leaving by it ends the rally, so no ball is fed
// behind the list (or the home menu after it) and the paddle no longer follows the finger.
TEST_F(ShelfScenario, LeavingTheTryOutByTheListEndsTheRally) {
    startGame(scenes::kFixtureShopShelf);
    engine->runFrames(3);
    tapAt(onScreen("ShelfPaddle3"));
    engine->runFrames(60);
    tap("ShelfCanvas/DescriptionPanel/BttnTry");
    engine->runFrames(60 * 3);
    // Makes sure the feeder was running, so that finding it off after LIST is a real change.
    ASSERT_TRUE(engine->scene().find("BallLaunchEmptyTryOut")->getComponent<DrillLauncher>()->enabled());

    tap("ShelfCanvas/BttnShelfToList");
    EXPECT_TRUE(engine->scene().find("CanvasRacket")->getComponent<eng::Canvas>()->enabled());
    EXPECT_FALSE(engine->scene().find("BallLaunchEmptyTryOut")->getComponent<DrillLauncher>()->enabled());
    EXPECT_FALSE(
        eng::GameObject::findWithTag(tags::kPlayerBatHolder)->getComponent<InputControls4StadiumV>()->enabled());
    EXPECT_FALSE(engine->scene().find("ShelfCanvas/BttnDone", true)->activeInHierarchy());
    // The ball in play ends its rally; none follows it.
    engine->runFrames(60 * 10);
    std::vector<eng::GameObject*> balls;
    // Looks under four ball tags, since a ball in play need not carry the plain one.
    for (const char* tag : {tags::kPingPongBall, tags::kPingPongBallP, tags::kPingPongBallDub, tags::kPingPongBypass})
        engine->scene().findGameObjectsWithTag(tag, balls);
    EXPECT_TRUE(balls.empty()) << balls.size() << " balls still in play behind the list";
}

}  // namespace
