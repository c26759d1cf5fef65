// The modes wired into the home menu, played through the input on a fresh data folder: the
// first launch's consent over the opening page, the balances, the shop (list, buy panel, shelf,
// try-out and back) and the daily-reward calendar, and home again with no warning on the way.
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/services/TestAdScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraRotator.h"
#include "game/profile/Player.h"
#include "game/services/AdsManager.h"
#include "tests/game/ui/MenuSceneFixture.h"

namespace {

class HomeMenuModes : public menu_test::MenuScene {
protected:
    void tapAt(eng::Vec2 at) {
        engine->input().pointerDown(kFinger, at);
        engine->frame();
        engine->input().pointerUp(kFinger, at);
        engine->frame();
    }
    eng::Vec2 onScreen(const char* item) {
        const eng::Vec3 p = eng::Camera::main()->worldToScreenPoint(object(item)->transform().position());
        return {p.x, p.y};
    }
    bool shown(const char* path) {
        eng::GameObject* go = object(path);
        return go && go->activeInHierarchy();
    }
    bool turning() { return object("MenuCamHolder")->getComponent<CameraRotator>()->enabled(); }
};

TEST_F(HomeMenuModes, TheConsentIsAnsweredOverTheOpeningPageAndThePlayerGoesOn) {
    load(scenes::kStartMenu);
    seconds(0.5);
    ASSERT_TRUE(canvasOn(objects::kConsentCanvas)) << "a first launch asks";
    EXPECT_FALSE(canvasOn("BalanceCanvas")) << "the balances wait for the opening page to go";
    // The consent sits above the opening page and takes the tap meant for it.
    tap("TapAnywhere");
    EXPECT_TRUE(canvasOn(objects::kLoadingCanvas));
    EXPECT_TRUE(canvasOn(objects::kConsentCanvas));
    tap("CanvasConsent/Panel/ButtonNotNow");
    EXPECT_FALSE(canvasOn(objects::kConsentCanvas));
    tap("TapAnywhere");
    seconds(1.5);
    EXPECT_FALSE(canvasOn(objects::kLoadingCanvas));
    EXPECT_TRUE(canvasOn("BalanceCanvas"));
    EXPECT_TRUE(object(objects::kHomeMenuButtonCanvas)->getComponent<eng::GraphicRaycaster>()->enabled());
    EXPECT_EQ(eng::Log::warningCount(), 0);

    startProcess();
    load(scenes::kStartMenu);
    seconds(0.5);
    EXPECT_FALSE(canvasOn(objects::kConsentCanvas)) << "asked once only";
}

TEST_F(HomeMenuModes, ShopAndCalendarFromTheHomeButtonsAndBackHome) {
    openHomeMenu();
    // The balances show over the menu.
    ASSERT_TRUE(canvasOn("BalanceCanvas"));
    EXPECT_EQ(object("BalanceCanvas/BalanceBar/CashText")->getComponent<eng::Text>()->text, std::to_string(Player::find()->Money));
    EXPECT_TRUE(turning());

    // The list: the shop stops the menu camera's swing, which would carry the shop view along.
    eng::Transform& cam = engine->scene().findWithTag(tags::kMainCamera)->transform();
    const eng::Vec3 menuView = cam.localPosition();
    tap("ButtonShop");
    seconds(1.0);
    ASSERT_TRUE(canvasOn(objects::kShopCanvas));
    EXPECT_FALSE(turning());
    // The home page goes while the shop is open: a touch on the shelf must not press Play.
    EXPECT_FALSE(canvasOn(objects::kHomeMenuButtonCanvas));
    // A paddle the fresh balance cannot pay: the cash button does not take the tap.
    tap("CanvasRacket/ScrollView/PaddleBttn5");
    ASSERT_TRUE(shown("CanvasRacket/BuyPanel"));
    auto* buyCash = object("CanvasRacket/BuyPanel/BttnBuyCash")->getComponent<eng::Button>();
    EXPECT_FALSE(buyCash->interactable());
    tap("CanvasRacket/BuyPanel/BttnBuyCash");
    EXPECT_FALSE(shown("CanvasRacket/ConfirmPanel"));
    tap("CanvasRacket/BuyPanel/BttnBuyCancel");
    EXPECT_FALSE(shown("CanvasRacket/BuyPanel"));

    // The shelf, a paddle taken down and tried, back to the shelf, the list, home.
    tap("CanvasRacket/BttnShelf");
    ASSERT_TRUE(canvasOn("ShelfCanvas"));
    tapAt(onScreen("ShelfPaddle3"));
    seconds(1.0);
    ASSERT_TRUE(shown("ShelfCanvas/DescriptionPanel"));
    tap("ShelfCanvas/DescriptionPanel/BttnTry");
    EXPECT_TRUE(shown("ShelfCanvas/BttnDone"));
    seconds(3.0);
    tap("ShelfCanvas/BttnDone");
    EXPECT_FALSE(shown("ShelfCanvas/BttnDone"));
    tap("ShelfCanvas/BttnShelfToList");
    EXPECT_TRUE(canvasOn(objects::kShopCanvas));
    EXPECT_FALSE(canvasOn("ShelfCanvas"));
    tap("CanvasRacket/BttnShopReturn");
    EXPECT_FALSE(canvasOn(objects::kShopCanvas));
    EXPECT_TRUE(turning()) << "the swing goes on with the shop closed";
    EXPECT_LT(eng::Vec3::distance(cam.localPosition(), menuView), 0.01f) << "the camera is back in the menu view";
    EXPECT_TRUE(canvasOn(objects::kHomeMenuButtonCanvas));
    EXPECT_EQ(eng::SceneManager::activeSceneName(), scenes::kStartMenu);
    EXPECT_EQ(Player::find()->Paddle, 1) << "nothing was bought";

    // The calendar opens and closes.
    tap("ButtonDailyRewards");
    seconds(0.5);
    ASSERT_TRUE(canvasOn(objects::kDailyRewardsCanvas));
    tap("BttnCalendarClose");
    seconds(0.5);
    EXPECT_FALSE(canvasOn(objects::kDailyRewardsCanvas));

    EXPECT_TRUE(canvasOn(objects::kHomeMenuButtonCanvas));
    EXPECT_TRUE(object(objects::kHomeMenuButtonCanvas)->getComponent<eng::GraphicRaycaster>()->enabled());
    EXPECT_EQ(eng::Log::warningCount(), 0);
}

TEST_F(HomeMenuModes, TheBackKeyLeavesTheShopOneLayerAtATime) {
    openHomeMenu();
    Player::find()->change([](Player& p) { p.Money = 1000000; });
    tap("ButtonShop");
    seconds(1.0);
    ASSERT_TRUE(canvasOn(objects::kShopCanvas));

    // The confirmation over the buy panel: one press takes both away, nothing bought.
    tap("CanvasRacket/ScrollView/PaddleBttn2");
    tap("CanvasRacket/BuyPanel/BttnBuyCash");
    ASSERT_TRUE(shown("CanvasRacket/ConfirmPanel"));
    pressEscape();
    EXPECT_FALSE(shown("CanvasRacket/ConfirmPanel"));
    EXPECT_FALSE(shown("CanvasRacket/BuyPanel"));
    EXPECT_TRUE(canvasOn(objects::kShopCanvas)) << "still in the shop";
    EXPECT_EQ(Player::find()->Paddle, 1);
    // The buy panel alone.
    tap("CanvasRacket/ScrollView/PaddleBttn2");
    ASSERT_TRUE(shown("CanvasRacket/BuyPanel"));
    pressEscape();
    EXPECT_FALSE(shown("CanvasRacket/BuyPanel"));
    EXPECT_TRUE(canvasOn(objects::kShopCanvas));

    // The try-out, the shelf, the list, home.
    tap("CanvasRacket/BttnShelf");
    tapAt(onScreen("ShelfPaddle3"));
    seconds(1.0);
    tap("ShelfCanvas/DescriptionPanel/BttnTry");
    seconds(3.0);
    ASSERT_TRUE(shown("ShelfCanvas/BttnDone"));
    pressEscape();
    EXPECT_FALSE(shown("ShelfCanvas/BttnDone"));
    EXPECT_TRUE(canvasOn("ShelfCanvas"));
    seconds(1.0);
    pressEscape();
    EXPECT_FALSE(canvasOn("ShelfCanvas"));
    EXPECT_TRUE(canvasOn(objects::kShopCanvas));
    seconds(1.0);
    pressEscape();
    EXPECT_FALSE(canvasOn(objects::kShopCanvas));
    EXPECT_TRUE(canvasOn(objects::kHomeMenuButtonCanvas));
    EXPECT_FALSE(canvasOn(objects::kQuitCanvas)) << "the press that left the shop asks nothing";
    EXPECT_TRUE(turning());
    // Home: the key is the menu's again.
    seconds(0.5);
    pressEscape();
    EXPECT_TRUE(canvasOn(objects::kQuitCanvas));
    EXPECT_EQ(eng::Log::warningCount(), 0);
}

TEST_F(HomeMenuModes, AnAdvertisementSilencesTheMenuMusicOnlyWhileItShows) {
    load(scenes::kStartMenu);
    seconds(0.5);
    auto* music = engine->scene().findWithTag(tags::kSounds)->getComponent<eng::AudioSource>();
    // Under the opening page the music is muted; an advertisement there leaves it so.
    AdsManager::find()->PlayInterstitialAd();
    seconds(0.1);
    ASSERT_TRUE(eng::TestAdScreen::get().fullScreenVisible());
    seconds(4.0);
    ASSERT_FALSE(eng::TestAdScreen::get().fullScreenVisible());
    EXPECT_TRUE(music->mute());

    tap("CanvasConsent/Panel/ButtonNotNow");
    tap("TapAnywhere");
    seconds(1.5);
    ASSERT_FALSE(music->mute());
    AdsManager::find()->PlayInterstitialAd();
    seconds(0.1);
    ASSERT_TRUE(eng::TestAdScreen::get().fullScreenVisible());
    EXPECT_TRUE(music->mute());
    seconds(4.0);
    EXPECT_FALSE(eng::TestAdScreen::get().fullScreenVisible());
    EXPECT_FALSE(music->mute()) << "the music comes back after the advertisement";
}

TEST_F(HomeMenuModes, TheMatchBannerGoesWithTheMatch) {
    load(scenes::kStandardMatch);
    seconds(3.0);
    ASSERT_TRUE(eng::TestAdScreen::get().bannerVisible()) << "the match shows its banner";
    load(scenes::kStartMenu);
    EXPECT_FALSE(eng::TestAdScreen::get().bannerVisible());
}

}  // namespace
