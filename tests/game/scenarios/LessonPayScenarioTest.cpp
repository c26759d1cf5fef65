// Lesson 1 played by the autoplay bot through the real touch input up to its paid result: the
// reward in the saved profile once, doubled by a granted rewarded advertisement, and nothing
// more for a declined or unavailable one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/practice/CashRewardCalculation.h"
#include "game/practice/CookiesRewardCalculation.h"
#include "game/practice/LessonNames.h"
#include "game/profile/Player.h"
#include "tests/game/GameTestEngine.h"

namespace {

// Plays lesson 1 with the bot until its result is paid, then compares the amounts on the results
// panel with the saved profile before and after a doubling button is tapped. The advertisement
// overrides are set before the engine is built and cleared around each test. The bot leaves the
// input once the lesson is over, so later taps are the test's own. One test covers a granted
// reward, and a parameterised one covers the cases that must add nothing.
constexpr const char* kDoubleCashButton = "CanvasResults/Image_Results_BG/Button Double Cash";
constexpr const char* kDoubleCookiesButton = "CanvasResults/Image_Results_BG/Button Double Cookies";

class LessonPay : public ::testing::Test {
protected:
    void SetUp() override { eng::Settings::clearOverrides(); }
    void TearDown() override {
        // The input was given a bare pointer to the bot, which this fixture owns, so it is taken
        // out before the engine goes.
        if (engine && bot) engine->input().removeSource(bot.get());
        engine.reset();
        eng::Settings::clearOverrides();
    }
    /// Lesson 1 played by the bot until its result is paid, with the test advertisements set
    /// by `readiness` and `reward`.
    void playLessonOne(const char* readiness, const char* reward) {
        // Overrides outlive a single engine, which is why SetUp and TearDown both clear them.
        eng::Settings::setOverride(eng::Settings::kTestAdReadiness, readiness);
        eng::Settings::setOverride(eng::Settings::kTestAdReward, reward);
        dataDir = game_test::freshDataDir("tt-lessonpay");
        engine = game_test::quietEngine(dataDir, 5);
        eng::AdMediation::install(std::make_unique<eng::LocalAdMediation>());
        bot = std::make_unique<bot::AutoplayBot>(1.0f, 5);
        engine->input().addSource(bot.get());
        eng::RunReport::clear();
        ASSERT_TRUE(engine->loadSceneNow(scenes::kP1));
        // The limit uses unscaled time, so it still runs out if the game's time scale is zero.
        const double end = engine->time().unscaledTime + 170;
        while (!eng::RunReport::done() && engine->time().unscaledTime < end) engine->frame();
        // A fatal assertion leaves only this helper, not the test that called it. The amounts then
        // stay 0, which the ASSERT_GT on cash in the first test catches.
        ASSERT_TRUE(eng::RunReport::done()) << "the lesson's result was never paid";
        engine->input().removeSource(bot.get());
        cash = eng::GameObject::findWithTag(tags::kTextCash)->getComponent<CashRewardCalculation>()->cashRewardAmt;
        cookies = eng::GameObject::findWithTag(tags::kTextCookies)->getComponent<CookiesRewardCalculation>()->cookiesRewardAmt;
        RecordProperty("cash", std::to_string(cash));
        RecordProperty("cookies", std::to_string(cookies));
    }
    /// The profile as its file holds it (what the next scene loads).
    Player* savedProfile() {
        // Each call adds another Player object and reads the file again, so the result shows what
        // was really written and not what the running scene holds in memory.
        auto* p = engine->scene().createGameObject("SavedCopy")->addComponent<Player>();
        p->LoadPlayer();
        return p;
    }
    void tap(const char* path) { game_test::tapButton(*engine, path); }
    // Counts 60 frames to the second, so 5 seconds are 300 frames.
    void seconds(double s) { engine->runFrames(static_cast<int>(s * 60)); }
    // Matches any part of a line, so the text passed in must be distinctive enough to count only
    // the message meant.
    static int logged(const std::string& text) {
        return static_cast<int>(std::count_if(eng::Log::lines().begin(), eng::Log::lines().end(),
                                              [&](const eng::LogLine& l) { return l.text.find(text) != std::string::npos; }));
    }
    static void expectNoWarnings() {
        for (const auto& line : eng::Log::lines()) EXPECT_EQ(line.level, eng::LogLevel::Info) << line.text;
    }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<bot::AutoplayBot> bot;
    int cash = 0, cookies = 0;
};

TEST_F(LessonPay, LessonOnePaysItsResultOnceAndADoublingTwice) {
    playLessonOne("always", "granted");
    // With a cash of 0 the doubled and single amounts would be equal, and the checks below would
    // prove nothing.
    ASSERT_GT(cash, 0);
    EXPECT_EQ(savedProfile()->Money, cash);
    EXPECT_EQ(savedProfile()->Cookies, cookies);
    // Lets the results panel run on, so that a payment repeated in a later frame would show up.
    seconds(5);
    EXPECT_EQ(savedProfile()->Money, cash) << "paid once";
    EXPECT_EQ(savedProfile()->Cookies, cookies);

    tap(kDoubleCashButton);
    seconds(5);  // the test advertisement runs its course
    EXPECT_EQ(savedProfile()->Money, 2 * cash);
    EXPECT_EQ(eng::GameObject::findWithTag(tags::kTextCash)->getComponent<eng::Text>()->text, std::to_string(2 * cash) + "(2x)");
    EXPECT_FALSE(eng::GameObject::find(kDoubleCashButton)->getComponent<eng::Button>()->interactable()) << "a result doubles once";
    // A lesson may pay no cookies, and twice nothing could not be told from no doubling.
    if (cookies > 0) {
        tap(kDoubleCookiesButton);
        seconds(5);
        EXPECT_EQ(savedProfile()->Cookies, 2 * cookies);
    }
    // Doubling the cookies must leave the already doubled cash alone.
    EXPECT_EQ(savedProfile()->Money, 2 * cash);
    expectNoWarnings();
}

struct NoDoubleCase {
    const char* name;
    const char* readiness;
    const char* reward;
    const char* logLine;
};
class NoDoubling : public LessonPay, public ::testing::WithParamInterface<NoDoubleCase> {};

TEST_P(NoDoubling, CreditsNothingMoreAndSaysSo) {
    const NoDoubleCase& c = GetParam();
    playLessonOne(c.readiness, c.reward);
    tap(kDoubleCashButton);
    seconds(5);
    EXPECT_EQ(savedProfile()->Money, cash);
    EXPECT_EQ(savedProfile()->Cookies, cookies);
    EXPECT_EQ(eng::GameObject::findWithTag(tags::kTextCash)->getComponent<eng::Text>()->text, std::to_string(cash));
    // Exactly one line: the refusal has to be reported, and a single tap must not report it twice.
    EXPECT_EQ(logged(c.logLine), 1);
    EXPECT_EQ(logged("Reward granted"), 0);
    expectNoWarnings();
}

// The unavailable case keeps the reward at "granted", so readiness alone is what stops the
// payment. The name field becomes the test's suffix, which GoogleTest requires to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, NoDoubling,
                         ::testing::Values(NoDoubleCase{"Declined", "always", "declined", "Reward declined"},
                                           NoDoubleCase{"Unavailable", "never", "granted", "Rewarded advertisement not ready"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
