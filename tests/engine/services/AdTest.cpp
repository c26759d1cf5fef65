/*
 * Drives the local ad mediation and ad service through engine frames and checks the answers,
 * listener messages and on-screen state they produce. The fixture hands both objects to their
 * global install points and keeps plain pointers for setting readiness and outcomes. Ad time
 * passes only as frames run, so a test asks for an ad, advances with runSeconds(), and then reads
 * its tallies. TestAdScreen is the shared place where both show what is currently up.
 */
#include <algorithm>

#include "ServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/TestAdScreen.h"

using namespace eng;

namespace {
struct Answers {
    int granted = 0, declined = 0, unavailable = 0;
    // Stays at -1 until a reward arrives, so a reward of 0 could not be mistaken for none.
    int lastType = -1, lastValue = -1;
    int total() const { return granted + declined + unavailable; }
};

class Ads : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        auto m = std::make_unique<LocalAdMediation>();
        // Taken before the move, since m no longer holds the object afterwards. The pointer is
        // valid only while that object stays installed.
        mediation = m.get();
        AdMediation::install(std::move(m));
        auto s = std::make_unique<LocalAdService>();
        service = s.get();
        AdService::install(std::move(s));
    }
    // The callbacks hold the Answers by reference, so it must outlive the frames in which an
    // answer can still arrive. The owner ties them to an object: once that is destroyed, no answer
    // is delivered.
    RewardCallbacks count(Answers& a, Object* owner = nullptr) {
        return {[&a](int t, int v) { ++a.granted; a.lastType = t; a.lastValue = v; }, [&a] { ++a.declined; },
                [&a] { ++a.unavailable; }, owner};
    }
    // Sixty frames make one second. Rounding keeps a product that falls just under a whole number
    // from losing a frame; 2.1 gives 126 frames.
    void runSeconds(double s) { engine->runFrames(static_cast<int>(std::lround(s * 60.0))); }

    LocalAdMediation* mediation = nullptr;
    LocalAdService* service = nullptr;
};

// A behaviour that listens to the advertising service, as the game's ads manager does.
class RecordingListener : public Behaviour, public AdServiceListener {
public:
    void onAdsReady(const std::string& p) override { log.push_back("ready " + p); }
    void onAdsError(const std::string&) override { log.push_back("error"); }
    void onAdsStart(const std::string& p) override { log.push_back("start " + p); }
    void onAdsFinish(const std::string& p, AdResult r) override {
        // The result is logged as its number. In the tests below a full show ends in 2, a skipped
        // one in 1 and an ad that was not ready in 0.
        log.push_back("finish " + p + " " + std::to_string(static_cast<int>(r)));
    }
    int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
    std::vector<std::string> log;
};

// In each row exactly one of the three counts is 1, which is what makes the test check for a
// single answer.
struct RewardCase {
    const char* name;
    AdReadiness readiness;
    LocalAdMediation::RewardOutcome outcome;
    int granted, declined, unavailable;
};
class Rewarded : public Ads, public ::testing::WithParamInterface<RewardCase> {};
}  // namespace

TEST_P(Rewarded, ExactlyOneAnswerPerShowAndOnlyAWatchedAdGrants) {
    const RewardCase& c = GetParam();
    mediation->setReadiness(c.readiness);
    mediation->setRewardOutcome(c.outcome);
    mediation->setReward(1, 25);
    Answers a;
    mediation->showRewarded("NEUTRAL", count(a));
    EXPECT_EQ(a.total(), 0);  // never inside the call
    bool shown = TestAdScreen::get().fullScreenVisible();
    // A declined ad is put on screen as well; only an unavailable one shows nothing.
    EXPECT_EQ(shown, c.unavailable == 0);
    if (shown) {
        EXPECT_STREQ(TestAdScreen::kText, "TEST ADVERTISEMENT");
        EXPECT_EQ(TestAdScreen::get().kind(), "rewarded");
        runSeconds(2.5);
        EXPECT_EQ(a.total(), 0);  // still watching
        EXPECT_TRUE(mediation->isShowing());
    }
    // Long enough for a shown ad to end. In the NotYetLoaded case it also passes the 5 s loading
    // time, so an ask that was kept waiting for the load would turn up here as a wrong grant.
    runSeconds(10.0);
    EXPECT_FALSE(TestAdScreen::get().fullScreenVisible());
    EXPECT_EQ(a.granted, c.granted);
    EXPECT_EQ(a.declined, c.declined);
    EXPECT_EQ(a.unavailable, c.unavailable);
    if (c.granted) {
        EXPECT_EQ(a.lastType, 1);
        EXPECT_EQ(a.lastValue, 25);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Rewarded,
    ::testing::Values(RewardCase{"Granted", AdReadiness::always(), LocalAdMediation::RewardOutcome::Granted, 1, 0, 0},
                      RewardCase{"Declined", AdReadiness::always(), LocalAdMediation::RewardOutcome::Declined, 0, 1, 0},
                      RewardCase{"NotReady", AdReadiness::never(), LocalAdMediation::RewardOutcome::Granted, 0, 0, 1},
                      RewardCase{"NotYetLoaded", AdReadiness::after(5.0f), LocalAdMediation::RewardOutcome::Granted, 0,
                                 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ads, InterstitialNotReadyIsSkippedAndReadinessReturnsAfterTheConfiguredDelay) {
    mediation->setReadiness(AdReadiness::after(2.0f));
    EXPECT_FALSE(mediation->isInterstitialReady("default"));
    // An ask that comes too early is dropped, not queued: the count is still 1 after the later
    // show.
    mediation->showInterstitial("default");
    EXPECT_FALSE(TestAdScreen::get().fullScreenVisible());
    EXPECT_EQ(mediation->interstitialsShown(), 0);

    runSeconds(2.1);
    ASSERT_TRUE(mediation->isInterstitialReady("default"));
    mediation->showInterstitial("default");
    EXPECT_TRUE(TestAdScreen::get().fullScreenVisible());
    EXPECT_EQ(TestAdScreen::get().placement(), "default");
    EXPECT_FALSE(mediation->isInterstitialReady("default"));  // one at a time
    mediation->showInterstitial("default");
    EXPECT_EQ(mediation->interstitialsShown(), 1);
    runSeconds(3.1);
    EXPECT_FALSE(TestAdScreen::get().fullScreenVisible());
    // 3.1 s have passed since the show, more than the 2 s delay, yet nothing is ready. The delay
    // therefore does not start at the show, and a further 2.1 s are needed.
    EXPECT_FALSE(mediation->isInterstitialReady("default"));  // reloading
    runSeconds(2.1);
    EXPECT_TRUE(mediation->isInterstitialReady("default"));
}

TEST_F(Ads, ARewardForADestroyedAskerIsDropped) {
    GameObject* button = createGameObject("RewardButton");
    auto* owner = button->addComponent<RecordingListener>();
    Answers a;
    mediation->showRewarded("NEUTRAL", count(a, owner));
    // The ad must still be running when its asker is destroyed, so that the answer falls due
    // afterwards.
    runSeconds(1.0);
    destroy(button);
    runSeconds(5.0);
    EXPECT_EQ(a.total(), 0);
    // Dropping the answer must not keep the ad from ending, or it would block later shows.
    EXPECT_FALSE(mediation->isShowing());
}

TEST_F(Ads, MediationConfigurationAndServiceTermsOptIn) {
    writeSettings(R"({"mediationConfig": {"sdkA": {"appKey": "from-settings"}}})");
    // Built after the settings are written, unlike the installed mediation, which SetUp made
    // before the file existed.
    LocalAdMediation fresh;
    EXPECT_TRUE(fresh.isInitialised());
    EXPECT_EQ(fresh.sdkConfiguration("sdkA", "appKey"), "from-settings");
    fresh.setSdkConfiguration("sdkB", "zone", "z1");
    EXPECT_EQ(fresh.sdkConfiguration("sdkB", "zone"), "z1");
    EXPECT_EQ(fresh.sdkConfiguration("sdkB", "other"), "");
    EXPECT_FALSE(fresh.serviceTermsOptIn());
    fresh.setServiceTermsOptIn(true);
    EXPECT_TRUE(fresh.serviceTermsOptIn());
    // Configured keys must not reach the log.
    EXPECT_FALSE(Log::contains("from-settings"));
}

TEST_F(Ads, ServiceReportsStartAndFinishLikeAnSdkInTestMode) {
    auto* listener = createGameObject("AdsManager")->addComponent<RecordingListener>();
    service->setReadiness("rewardedVideo", AdReadiness::never());
    service->initialise("", true);
    service->addListener(listener);
    // Added twice on purpose: the counts of 1 below show that a listener is told once.
    service->addListener(listener);
    EXPECT_TRUE(service->isReady("video"));
    service->show("video");
    // Nothing is reported from inside show(); the start message comes with the next frame.
    EXPECT_TRUE(listener->log.empty());
    engine->frame();
    EXPECT_EQ(listener->count("start video"), 1);
    // With the frame above this makes 175 frames, and the next step brings it to 187. The finish
    // has to fall between them, which fits a 3 second ad of 180 frames.
    runSeconds(2.9);
    EXPECT_EQ(listener->count("finish video 2"), 0);
    runSeconds(0.2);
    EXPECT_EQ(listener->count("finish video 2"), 1);
    EXPECT_EQ(listener->count("start video"), 1);

    listener->log.clear();
    service->show("rewardedVideo");
    engine->frame();
    EXPECT_FALSE(TestAdScreen::get().fullScreenVisible());
    // An ad that is not ready gives an error and a finish with result 0 but no start, so code
    // waiting for the finish still gets one.
    EXPECT_EQ(listener->count("finish rewardedVideo 0"), 1);
    EXPECT_EQ(listener->count("error"), 1);
    EXPECT_EQ(listener->count("start rewardedVideo"), 0);
    EXPECT_EQ(listener->count("ready rewardedVideo"), 0);
}

TEST_F(Ads, ServiceOutcomeBannerAndDeadListeners) {
    auto* holder = createGameObject("AdsManager");
    auto* listener = holder->addComponent<RecordingListener>();
    service->initialise("game-id", true);
    service->addListener(listener);
    service->setOutcome(AdResult::Skipped);
    service->setShowSeconds(1.0f);
    service->show("video");
    runSeconds(1.2);
    EXPECT_EQ(listener->count("finish video 1"), 1);

    service->setBannerPosition(BannerPosition::TopRight);
    service->showBanner("banner");
    EXPECT_TRUE(service->isBannerShown());
    EXPECT_TRUE(TestAdScreen::get().bannerVisible());
    EXPECT_EQ(TestAdScreen::get().bannerPosition(), BannerPosition::TopRight);
    service->hideBanner();
    EXPECT_FALSE(TestAdScreen::get().bannerVisible());

    service->show("video");
    // The listener is destroyed during the ad without being removed from the service first.
    destroy(holder);
    runSeconds(2.0);  // the finish finds no listener and nothing breaks
    EXPECT_FALSE(service->isShowing());
}

TEST(AdReadinessText, ParsesModesAndRejectsGarbage) {
    EXPECT_EQ(AdReadiness::parse("never").mode, AdReadiness::Mode::Never);
    EXPECT_EQ(AdReadiness::parse("always").mode, AdReadiness::Mode::Always);
    AdReadiness r = AdReadiness::parse("2.5");
    EXPECT_EQ(r.mode, AdReadiness::Mode::AfterSeconds);
    EXPECT_FLOAT_EQ(r.seconds, 2.5f);
    Log::setEcho(false);
    // Negative, non-numeric, NaN and empty texts fall back to Always, not to Never.
    for (const char* bad : {"-1", "soon", "nan", ""}) EXPECT_EQ(AdReadiness::parse(bad).mode, AdReadiness::Mode::Always) << bad;
}
