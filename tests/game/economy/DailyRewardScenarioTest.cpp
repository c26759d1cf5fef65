// The daily reward against a real tt-stadium-server started by the test: claim, restart, the
// waiting time, later and earlier server dates, the calendar's lit box, and a server that is
// missing, stopped, slow or answering garbage.
#include <httplib.h>

#include <thread>

#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/PrefKeys.h"
#include "game/profile/TimeManager.h"
#include "tests/game/economy/EconomySceneFixture.h"
#include "tests/game/economy/ServerProcess.h"

namespace {

using economy_test::ServerProcess;

// Plays the daily reward in the calendar scene against a server whose clock the test sets, so
// dates and waiting times are chosen instead of waited for. A scenario points the time setting at
// the server, starts the game, lets the claim button settle and then reads the button, the save
// file, the stored claim and the log. The setting has to be in place before the scene starts, and
// it stays in force across restarts until the fixture is torn down. A restart builds a new engine,
// so a claim survives it only through the data folder.
constexpr const char* kClaim = "CanvasOfCalendar/CalendarPanel/BttnClaimReward";

// claimable() and notReady() are not opposites: both are false while the caption says that the
// time is being checked. Tests therefore wait for the check to end before asking either.
class DailyRewardScenario : public economy_test::EconomyScene {
protected:
    void useServer(const ServerProcess& server) {
        // A failed ASSERT in a helper leaves only the helper; the test that called it runs on with
        // the failure recorded.
        ASSERT_TRUE(server.running());
        eng::Settings::setOverride(eng::Settings::kServerTimeUrl, server.url("/time"));
    }
    /// Starts the calendar and waits until the claim button has settled after its server check.
    void openCalendar() {
        startGame(scenes::kFixtureCalendar);
        ASSERT_TRUE(runUntil([&] { return caption(kClaim) != dailytexts::kCheckingTheTime && TimeManager::sharedInstance; }));
        // The first check of the server clock itself, then the reward's own.
        runUntil([&] { return eng::Log::contains("==> Time check complete!") || eng::Log::contains("Server clock"); }, 400);
    }
    bool claimable() {
        eng::Button* b = button(kClaim);
        return b && b->isInteractable() && caption(kClaim) == dailytexts::kClaimReward;
    }
    bool notReady() {
        eng::Button* b = button(kClaim);
        return b && !b->isInteractable() && caption(kClaim) == dailytexts::kNotReady;
    }
    /// Claims through the real input and waits for the check after it.
    void claim() {
        ASSERT_TRUE(claimable());
        // Clears the log so that lines found after a claim come from the claim and the check it
        // starts, not from opening the calendar.
        eng::Log::clear();
        tap(kClaim);
        ASSERT_TRUE(runUntil([&] { return caption(kClaim) != dailytexts::kCheckingTheTime; }));
    }
    /// The highlight images of the fifteen boxes that are shown.
    std::vector<int> litBoxes() {
        std::vector<int> lit;
        // The position in the tag search is taken as the box number, so the result is in ascending
        // order and empty when nothing is lit.
        const auto highlights = eng::GameObject::findGameObjectsWithTag(tags::kLit);
        for (size_t i = 0; i < highlights.size(); ++i)
            if (highlights[i]->getComponent<eng::Image>()->enabled()) lit.push_back(static_cast<int>(i));
        return lit;
    }
};

TEST_F(DailyRewardScenario, ClaimCreditsTodaysBoxThenARestartShowsNotReady) {
    ServerProcess server({"--fixed-time", "06-15-2026/10:00:00"});
    useServer(server);
    openCalendar();
    ASSERT_TRUE(claimable()) << caption(kClaim);
    EXPECT_EQ(litBoxes(), std::vector<int>{14});

    eng::Log::clear();
    // Taps directly instead of using claim(), which would wait for the next server check before
    // the save file could be read.
    tap(kClaim);
    // Day 15 is box 14, which pays 10000 cash; the credit is in the file at once.
    ASSERT_TRUE(saved().has_value());
    EXPECT_EQ(saved()->Money, 10000);
    EXPECT_TRUE(eng::Log::contains("YOU EARN 10000 REWARDS"));
    ASSERT_TRUE(runUntil([&] { return caption(kClaim) != dailytexts::kCheckingTheTime; }));
    EXPECT_TRUE(notReady()) << caption(kClaim);
    EXPECT_EQ(eng::Prefs::getString(prefkeys::kTimer), "10:00:00");
    // The date is stored as month, two-digit day and year in one number: 6 * 1000000 + 15 * 10000
    // + 2026 = 6152026.
    EXPECT_EQ(eng::Prefs::getInt(prefkeys::kDate), 6152026);

    startGame(scenes::kFixtureCalendar);
    ASSERT_TRUE(runUntil([&] { return eng::Log::contains("Same Day - configuring now"); }));
    EXPECT_TRUE(notReady()) << caption(kClaim);
    // The restart finds the earlier claim and must not pay a second time.
    EXPECT_EQ(saved()->Money, 10000);
}

// One move of the server clock between claim and restart. The log line names the branch the reward
// check should take, so a row cannot pass with the right button state for the wrong reason.
struct ClockMove {
    const char* name;
    const char* form;  // the admin route's change after the claim at 06-15-2026/10:00:00
    bool claimable;
    const char* logLine;
};

class DailyRewardClock : public DailyRewardScenario, public ::testing::WithParamInterface<ClockMove> {};

TEST_P(DailyRewardClock, RestartAfterTheServerClockMoved) {
    ServerProcess server({"--fixed-time", "06-15-2026/10:00:00"});
    useServer(server);
    openCalendar();
    claim();
    ASSERT_TRUE(notReady());
    // Remembers the claim as stored, to prove after the restart that checking the time left it
    // untouched.
    const std::string timer = eng::Prefs::getString(prefkeys::kTimer);
    const int date = eng::Prefs::getInt(prefkeys::kDate);
    const int money = saved()->Money;

    // An empty reply means the clock did not move, and the rest of the test would then run at the
    // wrong time.
    ASSERT_FALSE(server.admin(GetParam().form).empty());
    // Without this, a line logged by the first run could satisfy the wait below before the new
    // check has run.
    eng::Log::clear();
    startGame(scenes::kFixtureCalendar);
    ASSERT_TRUE(runUntil([&] { return eng::Log::contains(GetParam().logLine); })) << GetParam().logLine;
    runUntil([&] { return caption(kClaim) != dailytexts::kCheckingTheTime; });
    EXPECT_EQ(claimable(), GetParam().claimable) << caption(kClaim);
    // The check itself never pays and never rewrites the claim.
    EXPECT_EQ(saved()->Money, money);
    EXPECT_EQ(eng::Prefs::getString(prefkeys::kTimer), timer);
    EXPECT_EQ(eng::Prefs::getInt(prefkeys::kDate), date);
}

// The wait is 8 hours, 28800 seconds. 25000 seconds after 10:00:00 it is 16:56:40, still 3800
// short; 28801 gives 18:00:01, one second past. The next-year row matters because its date number,
// 1012027, is smaller than 6152026 although the date is later.
INSTANTIATE_TEST_SUITE_P(
    Moves, DailyRewardClock,
    ::testing::Values(ClockMove{"SameDayBeforeTheWait", "advance=25000", false, "Same Day - configuring now"},
                      ClockMove{"SameDayPastTheWait", "advance=28801", true, "Same Day - configuring now"},
                      ClockMove{"LaterDate", "set=06-16-2026/09:00:00", true, "Day has passed"},
                      ClockMove{"NextYear", "set=01-01-2027/00:00:01", true, "Day has passed"},
                      ClockMove{"EarlierDate", "set=06-14-2026/12:00:00", false, "error with date"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyRewardScenario, TheWaitingRingShowsWhatRemains) {
    ServerProcess server({"--fixed-time", "06-15-2026/10:00:00"});
    useServer(server);
    openCalendar();
    claim();
    server.admin("set=06-15-2026/16:00:00");  // 6 of the 8 hours gone
    startGame(scenes::kFixtureCalendar);
    ASSERT_TRUE(runUntil([&] { return eng::Log::contains("Same Day - configuring now"); }));
    const auto* ring = engine->scene().find("CanvasOfCalendar/CalendarPanel/ClaimProgress")->getComponent<eng::Image>();
    // The ring shows the share still to wait: (8 - 6) / 8 = 0.25. The tolerance of 0.01 stands for
    // 288 seconds of the wait, which covers the time that passes while frames run.
    EXPECT_NEAR(ring->fillAmount(), 0.25f, 0.01f);
    EXPECT_TRUE(notReady());
}

// One server day and the boxes it should light; an empty list means that no box belongs to that
// day.
struct DayBox {
    const char* time;
    std::vector<int> lit;
};
class CalendarDays : public DailyRewardScenario, public ::testing::WithParamInterface<DayBox> {};

TEST_P(CalendarDays, LightsTheBoxOfTheServersDay) {
    ServerProcess server({"--fixed-time", GetParam().time});
    useServer(server);
    openCalendar();
    ASSERT_TRUE(runUntil([&] { return eng::Log::contains("got the php information"); }));
    EXPECT_EQ(litBoxes(), GetParam().lit);
    // Today's box is orange, every other one grey.
    const auto boxes = eng::GameObject::findGameObjectsWithTag(tags::kCalendarBox);
    ASSERT_EQ(boxes.size(), 15u);
    const TimeManager* clock = TimeManager::sharedInstance.get();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // The empty check comes first because element 0 does not exist for a day without a box. On
        // such a day all fifteen boxes are expected grey.
        const bool today = !GetParam().lit.empty() && static_cast<int>(i) == GetParam().lit[0];
        EXPECT_EQ(boxes[i]->getComponent<eng::Image>()->color, today ? clock->orange : clock->grey) << i;
    }
}

// The fifteen boxes serve each month twice: days 1 and 16 share box 0, days 15 and 30 share box
// 14, and day 31 has none. The 23:59:59 row shows that the last second still belongs to its day.
INSTANTIATE_TEST_SUITE_P(Days, CalendarDays,
                         ::testing::Values(DayBox{"12-31-2026/08:00:00", {}}, DayBox{"11-30-2026/08:00:00", {14}},
                                           DayBox{"11-16-2026/08:00:00", {0}}, DayBox{"11-01-2026/23:59:59", {0}},
                                           DayBox{"02-15-2028/08:00:00", {14}}));

TEST_F(DailyRewardScenario, WithoutAServerSettingAClaimStaysNotReadyAndTheLogSaysWhy) {
    openCalendar();
    EXPECT_TRUE(eng::Log::contains("Server clock disabled: setting \"serverTimeUrl\" is empty"));
    // A first claim is possible without any server time; only the wait after it depends on one.
    claim();
    EXPECT_TRUE(notReady()) << caption(kClaim);
    // Without today's box the announced amount is paid.
    EXPECT_EQ(saved()->Money, 500);
    EXPECT_EQ(eng::Prefs::getString(prefkeys::kTimer), "Standby");
    // The claim left "Standby" where a time would be. A restart that still has no server must not
    // make the button claimable again.
    startGame(scenes::kFixtureCalendar);
    engine->runFrames(3);
    runUntil([&] { return caption(kClaim) != dailytexts::kCheckingTheTime; });
    EXPECT_TRUE(notReady()) << caption(kClaim);
}

TEST_F(DailyRewardScenario, AStoppedServerChangesNothingAndLogsOneLine) {
    ServerProcess server({"--fixed-time", "06-15-2026/10:00:00"});
    useServer(server);
    openCalendar();
    claim();
    // The setting still holds the stopped server's address, so the restart below asks a port where
    // nothing answers.
    server.stop();
    eng::Log::clear();
    startGame(scenes::kFixtureCalendar);
    ASSERT_TRUE(runUntil([&] { return eng::Log::count("Server clock: no server time") >= 3; }));
    // The wait above ends as soon as three lines exist. These extra frames give a repeated request
    // the chance to log a fourth, which the exact count would catch.
    engine->runFrames(60);
    // One line per check: the clock's own on start, the reward's and the daily event's.
    EXPECT_EQ(eng::Log::count("Server clock: no server time"), 3);
    EXPECT_TRUE(notReady());
    EXPECT_EQ(eng::Prefs::getString(prefkeys::kTimer), "10:00:00");
    EXPECT_EQ(litBoxes(), std::vector<int>{});
}

// A peer in the test that answers anything but a server time.
class GarbagePeer {
public:
    explicit GarbagePeer(std::string body) {
        // The handler keeps its own copy of the body, because it runs on another thread after the
        // constructor's parameter is gone.
        server_.Get("/time", [body](const httplib::Request&, httplib::Response& res) { res.set_content(body, "text/plain"); });
        // Binding before the thread starts means the port is known, and url() valid, once the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits at most about one second, 500 times 2 ms, for the listening loop to run.
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~GarbagePeer() {
        // stop() makes the listening loop return so that join() can finish. Destroying a thread
        // that was never joined would end the whole test program.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

class GarbageReplies : public DailyRewardScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(GarbageReplies, ChangeNothingAndLogOneLinePerCheck) {
    {
        // The real server lives only in this block. It provides the valid claim that the bad
        // replies must not disturb, and it is gone before the peer takes over.
        ServerProcess server({"--fixed-time", "06-15-2026/10:00:00"});
        useServer(server);
        openCalendar();
        claim();
    }
    GarbagePeer peer(GetParam());
    eng::Settings::setOverride(eng::Settings::kServerTimeUrl, peer.url());
    eng::Log::clear();
    startGame(scenes::kFixtureCalendar);
    ASSERT_TRUE(runUntil([&] { return eng::Log::count("the reply is not a server time") >= 3; }));
    engine->runFrames(60);
    EXPECT_EQ(eng::Log::count("the reply is not a server time"), 3);
    EXPECT_FALSE(eng::Log::contains(GetParam()));  // the reply itself is not logged
    EXPECT_TRUE(notReady());
    EXPECT_EQ(eng::Prefs::getString(prefkeys::kTimer), "10:00:00");
    EXPECT_EQ(eng::Prefs::getInt(prefkeys::kDate), 6152026);
}

// Most rows are close to a valid reply and break one rule: no time, month 13, 31 June, hour 24, a
// space for the slash, a one-digit month, or extra text after the time.
INSTANTIATE_TEST_SUITE_P(Replies, GarbageReplies,
                         ::testing::Values("<html>maintenance</html>", "06-15-2026", "13-01-2026/10:00:00",
                                           "06-31-2026/10:00:00", "06-15-2026/24:00:00", "06-15-2026 10:00:00",
                                           "6-15-2026/10:00:00", "06-15-2026/10:00:00/extra"));

TEST_F(DailyRewardScenario, FramesRunOnWhileTheServerTakesMoreThanThreeSeconds) {
    ServerProcess server({"--fixed-time", "06-15-2026/10:00:00", "--reply-delay-ms", "3500"});
    useServer(server);
    // Starts the scene directly because openCalendar() would run the waiting frames itself, where
    // they could not be counted.
    startGame(scenes::kFixtureCalendar);
    int framesWhileWaiting = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            if (eng::Log::contains("got the php information")) return true;
            // Counts only frames that ended without the reply. At 5 ms of sleep each, 3.5 seconds
            // allow about 700 at most, so the bound of 300 leaves room for slow frames.
            ++framesWhileWaiting;
            return false;
        },
        3000));
    // 3.5 s at 5 ms of sleep per frame: hundreds of frames ran while the reply was on its way.
    EXPECT_GT(framesWhileWaiting, 300);
    EXPECT_EQ(litBoxes(), std::vector<int>{14});
}

}  // namespace

namespace {

constexpr const char* kEvent = "CanvasOfCalendar/CalendarPanel/BttnDailyEvent";

// The calendar's daily event is open from 18:00:00 to 20:00:00 server time.
TEST_F(DailyRewardScenario, TheDailyEventCountsDownToItsStartThenOpens) {
    ServerProcess server({"--fixed-time", "06-15-2026/17:59:00"});
    useServer(server);
    openCalendar();
    // rfind with position 0 tests for a prefix, since the remaining time follows the fixed words
    // in the caption.
    ASSERT_TRUE(runUntil([&] { return caption(kEvent).rfind(dailytexts::kStartingSoon, 0) == 0; })) << caption(kEvent);
    EXPECT_EQ(caption(kEvent), std::string(dailytexts::kStartingSoon) + "00:01:00");
    EXPECT_FALSE(button(kEvent)->isInteractable());
    // Sixty frames make one second of game time, so these 1800 frames take 30 seconds off the
    // countdown without a real wait.
    engine->runFrames(60 * 30);
    EXPECT_EQ(caption(kEvent), std::string(dailytexts::kStartingSoon) + "00:00:30");

    // The minute runs out, the event asks the server again, which says 18:00:00.
    server.admin("set=06-15-2026/18:00:00");
    // 30 seconds are left, and one more makes sure the countdown ends. The server was moved first,
    // so the new request already finds the event open.
    engine->runFrames(60 * 31);
    ASSERT_TRUE(runUntil([&] { return caption(kEvent).rfind(dailytexts::kEventStarted, 0) == 0; }, 3000)) << caption(kEvent);
    // The open event counts down to its end: from 18:00:00 to 20:00:00 is two hours.
    EXPECT_EQ(caption(kEvent), std::string(dailytexts::kEventStarted) + "02:00:00");
    EXPECT_TRUE(button(kEvent)->isInteractable());
    EXPECT_TRUE(eng::Log::contains("==> Validating time to make sure no speed hack!"));
}

TEST_F(DailyRewardScenario, TheDailyEventIsOverAfterItsWindow) {
    // One second after the window closes, the nearest case to the end of the event.
    ServerProcess server({"--fixed-time", "06-15-2026/20:00:01"});
    useServer(server);
    openCalendar();
    ASSERT_TRUE(runUntil([&] { return caption(kEvent) == dailytexts::kEventOver; })) << caption(kEvent);
    EXPECT_FALSE(button(kEvent)->isInteractable());
}

}  // namespace
