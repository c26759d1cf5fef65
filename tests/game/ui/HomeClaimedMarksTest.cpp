// What the home menu shows of rewards already taken, played through the input against a real
// tt-stadium-server: the calendar's check marks on claimed days and a claimed quest's caption,
// both read back from the stored data after a restart.
#include <chrono>
#include <thread>

#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/Player.h"
#include "game/profile/TimeManager.h"
#include "game/ui/QuestTexts.h"
#include "tests/game/economy/ServerProcess.h"
#include "tests/game/ui/MenuSceneFixture.h"

namespace {

using economy_test::ServerProcess;

constexpr const char* kClaimDay = "CanvasOfCalendar/CalendarPanel/BttnClaimReward";
constexpr const char* kLessonOneClaim = "CanvasQuests/LessonQuest/ButtonClaim";

class HomeClaimedMarks : public menu_test::MenuScene {
protected:
    void TearDown() override {
        eng::Settings::clearOverrides();
        MenuScene::TearDown();
    }
    /// Frames with a little real time for the web worker, until `done` (at most ~8 s).
    template <class F>
    bool runUntil(F done) {
        for (int i = 0; i < 1600 && !done(); ++i) {
            engine->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    std::string caption(const std::string& buttonPath) {
        return object(buttonPath + "/Text")->getComponent<eng::Text>()->text;
    }
    /// A new run on the same data, on the home page with the calendar open and checked.
    void openCalendar() {
        startProcess();
        openHomeMenu();
        tap("ButtonDailyRewards");
        ASSERT_TRUE(canvasOn(objects::kDailyRewardsCanvas));
        ASSERT_TRUE(
            runUntil([&] { return TimeManager::sharedInstance && TimeManager::sharedInstance->goodReplies() > 0; }));
        ASSERT_TRUE(runUntil([&] { return caption(kClaimDay) != dailytexts::kCheckingTheTime; }));
    }
    void claimDay() {
        ASSERT_EQ(caption(kClaimDay), dailytexts::kClaimReward);
        tap(kClaimDay);
        ASSERT_TRUE(runUntil([&] { return caption(kClaimDay) == dailytexts::kNotReady; }));
    }
    /// The boxes whose check mark shows.
    std::vector<int> markedBoxes() {
        std::vector<int> marked;
        const auto marks = eng::GameObject::findGameObjectsWithTag(tags::kClaimed);
        EXPECT_EQ(marks.size(), 15u);
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i]->getComponent<eng::Image>()->enabled()) marked.push_back(static_cast<int>(i));
        return marked;
    }
};

TEST_F(HomeClaimedMarks, ClaimedDaysKeepTheirCheckMarkUntilTheNextHalfMonth) {
    ServerProcess server({"--fixed-time", "06-03-2026/10:00:00"});
    ASSERT_TRUE(server.running());
    eng::Settings::setOverride(eng::Settings::kServerTimeUrl, server.url("/time"));

    openCalendar();
    EXPECT_TRUE(markedBoxes().empty()) << "nothing claimed yet";
    claimDay();
    EXPECT_EQ(markedBoxes(), std::vector<int>{2}) << "day 3 is box 2";

    openCalendar();
    EXPECT_EQ(markedBoxes(), std::vector<int>{2}) << "the mark comes back from the profile";

    // The next day adds its box to the one taken before.
    ASSERT_FALSE(server.admin("set=06-04-2026/09:00:00").empty());
    openCalendar();
    claimDay();
    EXPECT_EQ(markedBoxes(), (std::vector<int>{2, 3}));

    // Day 18 uses box 2 again: the new half month starts with no marks.
    ASSERT_FALSE(server.admin("set=06-18-2026/09:00:00").empty());
    openCalendar();
    EXPECT_TRUE(markedBoxes().empty());
    claimDay();
    EXPECT_EQ(markedBoxes(), std::vector<int>{2});
    EXPECT_EQ(eng::Log::warningCount(), 0);
}

TEST_F(HomeClaimedMarks, AClaimedQuestSaysClaimedAndStaysSoAfterARestart) {
    openHomeMenu();
    Player::find()->change([](Player& p) { p.L1 = std::string("S!"); });
    tap("ButtonQuests");
    ASSERT_TRUE(canvasOn(objects::kQuestsCanvas));
    seconds(0.2);
    EXPECT_EQ(caption(kLessonOneClaim), "Claim");
    const int32_t money = Player::find()->Money;
    tap(kLessonOneClaim);
    seconds(0.2);
    EXPECT_GT(Player::find()->Money, money) << "the claim paid";
    const int32_t paid = Player::find()->Money;
    EXPECT_EQ(caption(kLessonOneClaim), "Claimed");
    EXPECT_FALSE(object(kLessonOneClaim)->getComponent<eng::Button>()->interactable());

    startProcess();
    openHomeMenu();
    tap("ButtonQuests");
    seconds(0.2);
    EXPECT_EQ(caption(kLessonOneClaim), "Claimed");
    tap(kLessonOneClaim);
    EXPECT_EQ(Player::find()->Money, paid) << "pays once";
    // The quests the player has not taken still offer theirs.
    EXPECT_EQ(caption("CanvasQuests/StrokeQuest/ButtonClaim"), "Claim");
    EXPECT_EQ(eng::Log::warningCount(), 0);
}

}  // namespace
