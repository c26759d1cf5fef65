// The ads manager, the rewarded-ad button and the test advertisement page, in fixture scenes
// driven through the touch input.
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/RunReport.h"
#include "engine/services/TestAdScreen.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/profile/PrefKeys.h"
#include "game/services/AdBreaks.h"
#include "game/services/AdsManager.h"
#include "game/services/PlayAdsWhenReturnToHome.h"
#include "game/services/RewardCredit.h"
#include "game/services/playRewardAdonClick.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

/// Stands in for the practice results panel: its cash result doubles by the crediting rule.
class LessonCashResult : public eng::Behaviour {
public:
    int reward = 125;
    int doubled = 0;
    LessonCashResult() { TT_OP(LessonCashResult, doubleCash); }
    void doubleCash() {
        ++doubled;
        rewardcredit::credit(reward, 0);
    }
};

class Advertisements : public ServicesFixture {
protected:
    /// A game scene with the ads manager and one rewarded-ad button for `choice`.
    void buildScene(bool practice, int choice) {
        player = createProfile();
        eng::GameObject* marker = scene().createGameObject("What_Scene");
        marker->setTag(tags::kWhatScene);
        auto* kind = marker->addComponent<What_Scene_Is_This>();
        kind->Practice_Scene = practice;
        kind->Career_Scene = !practice;
        eng::GameObject* ads = scene().createGameObject("AdsManager");
        ads->setTag(tags::kAdsManager);
        manager = ads->addComponent<AdsManager>();
        manager->CashOrCookies = choice;
        eng::GameObject* canvas = eng::ui::createCanvas("Canvas", 1);
        eng::GameObject* button = eng::ui::createElement("RewardButton", canvas->transform(), {0, -300}, {300, 120});
        button->addComponent<eng::Image>();
        rewardButton = button->addComponent<playRewardAdonClick>();
        button->addComponent<eng::Button>()->onClick.addCall(rewardButton, "PlayRewardAdOnClick");
        eng::ui::createEventSystem();
        frames(2);
    }
    /// The profile as the save file holds it (what the next scene would load).
    Player* savedProfile() {
        eng::GameObject* go = scene().createGameObject("SavedCopy");
        auto* p = go->addComponent<Player>();
        p->LoadPlayer();
        return p;
    }
    Player* player = nullptr;
    AdsManager* manager = nullptr;
    playRewardAdonClick* rewardButton = nullptr;
};

// The +500 cash offer through the real button: the page goes up, holds the game, comes down,
// pays once; a second grant on the same button pays nothing but writes "lastAdTime" again.
TEST_F(Advertisements, CashOfferPaysOnceAndEveryGrantStoresTheTime) {
    buildScene(false, 1);
    tapUi("Canvas/RewardButton");
    ASSERT_TRUE(eng::TestAdScreen::get().fullScreenVisible());
    eng::GameObject* page = eng::TestAdScreen::get().canvasObject();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->activeInHierarchy());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f) << "the game holds under the page";
    seconds(4);
    EXPECT_FALSE(eng::TestAdScreen::get().fullScreenVisible());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(savedProfile()->Money, 500);
    const float first = eng::Prefs::getFloat(prefkeys::kLastAdTime);
    EXPECT_GT(first, 0.0f);

    tapUi("Canvas/RewardButton");
    seconds(4);
    EXPECT_EQ(savedProfile()->Money, 500) << "the offer pays once per button";
    EXPECT_GT(eng::Prefs::getFloat(prefkeys::kLastAdTime), first);
    EXPECT_EQ(logged("Reward granted (coins)"), 2);
    EXPECT_EQ(warnings(), 0);
}

// The fan letter's amounts come from the ads manager at grant time and pay on every grant.
TEST_F(Advertisements, FanLetterPaysEveryGrantAndThanks) {
    buildScene(false, 3);
    manager->howMuchCash = 1500;
    manager->howManyCookies = 9;
    eng::GameObject* letterButton = scene().createGameObject("LetterButton");
    letterButton->setTag(tags::kFanLetterButtonsPA1);
    for (int i = 0; i < 2; ++i) {
        tapUi("Canvas/RewardButton");
        seconds(4);
    }
    EXPECT_EQ(savedProfile()->Money, 3000);
    EXPECT_EQ(savedProfile()->Cookies, 18);
    EXPECT_FALSE(letterButton->activeSelf());
    EXPECT_EQ(logged("+ cash: 1500,+ cookies: 9"), 2);
}

// A lesson result doubled by a rewarded ad is credited twice in the saved profile.
TEST_F(Advertisements, PracticeGrantDoublesTheLessonResult) {
    buildScene(true, 1);
    eng::GameObject* text = scene().createGameObject("TextCash");
    text->setTag(tags::kTextCash);
    auto* result = text->addComponent<LessonCashResult>();
    rewardcredit::credit(result->reward, 0);  // the lesson paid its result
    tapUi("Canvas/RewardButton");
    seconds(4);
    EXPECT_EQ(result->doubled, 1);
    EXPECT_EQ(savedProfile()->Money, 2 * result->reward);
}

struct NoRewardCase {
    const char* name;
    const char* readiness;
    const char* rewardSetting;
    bool closeEarly;
    const char* logLine;
};
class NoReward : public Advertisements, public ::testing::WithParamInterface<NoRewardCase> {};

// Declined (by setting or by closing the page early), unavailable or not ready: nothing is
// paid, and the log says why.
TEST_P(NoReward, PaysNothingAndSaysSo) {
    const NoRewardCase& c = GetParam();
    eng::Settings::setOverride(eng::Settings::kTestAdReadiness, c.readiness);
    eng::Settings::setOverride(eng::Settings::kTestAdReward, c.rewardSetting);
    restart("Fixture");
    buildScene(false, 1);
    tapUi("Canvas/RewardButton");
    if (c.closeEarly) {
        ASSERT_TRUE(eng::TestAdScreen::get().fullScreenVisible());
        tapUi(scene().find(std::string(eng::TestAdScreen::kCanvasName) + "/" + eng::TestAdScreen::kCloseButtonName));
        frames(2);
        EXPECT_FALSE(eng::TestAdScreen::get().fullScreenVisible()) << "the close button ends the page";
    }
    seconds(4);
    EXPECT_EQ(savedProfile()->Money, 0);
    EXPECT_EQ(logged(c.logLine), 1);
    EXPECT_EQ(logged("Reward granted"), 0);
}
INSTANTIATE_TEST_SUITE_P(Cases, NoReward,
                         ::testing::Values(NoRewardCase{"DeclinedBySetting", "always", "declined", false, "Reward declined"},
                                           NoRewardCase{"ClosedEarly", "always", "granted", true, "Reward declined"},
                                           NoRewardCase{"NotReady", "never", "granted", false, "Rewarded advertisement not ready"}),
                         [](const auto& info) { return std::string(info.param.name); });

// In the home menu the menu's sound is off while a rewarded ad plays and back after a
// decline; a tap while nothing is ready leaves it alone.
TEST_F(Advertisements, HomeMenuSoundFollowsTheRewardedAd) {
    for (const char* readiness : {"never", "always"}) {
        SCOPED_TRACE(readiness);
        eng::Settings::setOverride(eng::Settings::kTestAdReadiness, readiness);
        eng::Settings::setOverride(eng::Settings::kTestAdReward, "declined");
        restart(scenes::kStartMenu);
        buildScene(false, 1);
        eng::GameObject* sounds = scene().createGameObject("Sounds");
        sounds->setTag(tags::kSounds);
        auto* source = sounds->addComponent<eng::AudioSource>();
        tapUi("Canvas/RewardButton");
        EXPECT_EQ(source->enabled(), std::string(readiness) == "never");
        seconds(4);
        EXPECT_TRUE(source->enabled());
    }
}

TEST_F(Advertisements, UnavailableAnswerPaysNothingAndSaysSo) {
    buildScene(false, 2);
    rewardButton->OnRewardUnavailable();
    frames(2);
    EXPECT_EQ(savedProfile()->Cookies, 0);
    EXPECT_EQ(logged("Reward unavailable"), 1);
}

// An interstitial asked for while a ball is in play waits until the rally is over, for both
// the mediation "default" and the advertising service's "video".
TEST_F(Advertisements, InterstitialsWaitForTheRallyToEnd) {
    buildScene(false, 1);
    eng::GameObject* ball = scene().createGameObject("Ball");
    ball->setTag(tags::kPingPongBall);
    frames(1);
    adbreaks::requestMediationInterstitial();
    frames(30);
    EXPECT_FALSE(eng::TestAdScreen::get().fullScreenVisible());
    EXPECT_EQ(mediation->interstitialsShown(), 0);
    eng::destroy(ball);
    frames(2);
    EXPECT_TRUE(eng::TestAdScreen::get().fullScreenVisible());
    EXPECT_EQ(mediation->interstitialsShown(), 1);
    seconds(4);

    ball = scene().createGameObject("Ball");
    ball->setTag(tags::kPingPongBallDub);
    frames(1);
    manager->PlayInterstitialAd();
    frames(30);
    EXPECT_FALSE(eng::TestAdScreen::get().fullScreenVisible());
    eng::destroy(ball);
    frames(2);
    EXPECT_EQ(eng::TestAdScreen::get().placement(), "video");
    seconds(4);
    EXPECT_GT(eng::Prefs::getFloat(prefkeys::kLastAdTime), 0.0f) << "a finished interstitial stores the time";
}

TEST_F(Advertisements, VideoNotReadyLogsAndTheGameGoesOn) {
    service->setReadiness(eng::AdReadiness::never());
    buildScene(false, 1);
    manager->PlayInterstitialAd();
    frames(2);
    EXPECT_FALSE(eng::TestAdScreen::get().fullScreenVisible());
    EXPECT_EQ(logged("Adverisement isn't ready"), 1);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

// A failing service shows nothing and stores nothing; a video closed early by the player is
// skipped, which still counts as seen.
TEST_F(Advertisements, FailedVideoStoresNothingAndASkippedOneStoresTheTime) {
    eng::Settings::setOverride(eng::Settings::kTestAdOutcome, "failed");
    eng::RunReport::clear();
    restart("Fixture");
    buildScene(false, 1);
    manager->PlayInterstitialAd();
    seconds(4);
    EXPECT_FALSE(eng::Prefs::hasKey(prefkeys::kLastAdTime));
    EXPECT_EQ(eng::RunReport::numbers().count("testAdsInterstitial"), 0u);

    eng::Settings::setOverride(eng::Settings::kTestAdOutcome, "finished");
    restart("Fixture");
    buildScene(false, 1);
    manager->PlayInterstitialAd();
    frames(2);
    ASSERT_TRUE(eng::TestAdScreen::get().fullScreenVisible());
    EXPECT_EQ(eng::TestAdScreen::get().countdownText(), "Closes in 3 s");
    tapUi(scene().find(std::string(eng::TestAdScreen::kCanvasName) + "/" + eng::TestAdScreen::kCloseButtonName));
    frames(2);
    EXPECT_FALSE(eng::TestAdScreen::get().fullScreenVisible());
    EXPECT_GT(eng::Prefs::getFloat(prefkeys::kLastAdTime), 0.0f);
    EXPECT_LT(eng::Prefs::getFloat(prefkeys::kLastAdTime), 1.0f) << "stored at the close, not after the countdown";
}

// The banner comes up in the standard match only, retried until ready.
TEST_F(Advertisements, BannerOnlyInTheStandardMatch) {
    restart(scenes::kStandardMatch);
    service->setReadiness("banner", eng::AdReadiness::after(1.2f));
    buildScene(false, 1);
    seconds(1);
    EXPECT_FALSE(eng::TestAdScreen::get().bannerVisible());
    seconds(1);
    EXPECT_TRUE(eng::TestAdScreen::get().bannerVisible());
    EXPECT_EQ(eng::TestAdScreen::get().bannerPosition(), eng::BannerPosition::TopRight);
    restart(scenes::kStartMenu);
    buildScene(false, 1);
    EXPECT_FALSE(service->isBannerShown());
}

// Arrival in the home menu or another scene, by where the player came from.
TEST(PlayAdsWhenReturnToHomeRule, TableOfArrivals) {
    struct Case {
        bool home;
        int from, legendsTotal;
        bool shows;
    } cases[] = {{true, 0, 0, false}, {true, 3, 0, false}, {true, 1, 0, true},  {true, 4, 0, true},
                 {true, 5, 0, true},  {true, 2, 7, false}, {true, 2, 6, true},  {false, 0, 0, false},
                 {false, 1, 0, false}, {false, 3, 0, false}, {false, 4, 0, false}, {false, 2, 20, true}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayAdsWhenReturnToHome::showsOnArrival(c.home, c.from, c.legendsTotal), c.shows)
            << "home " << c.home << " from " << c.from << " total " << c.legendsTotal;
}

}  // namespace
