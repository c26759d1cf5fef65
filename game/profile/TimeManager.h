#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "game/profile/ServerTimeReply.h"

/// The game's server clock, one per process: fetches "MM-DD-YYYY/HH:MM:SS" from the game's own
/// server (the "serverTimeUrl" setting) and lights today's box of the reward calendar. It
/// survives scene loads; a second one (from the next scene's set-up) destroys itself.
///
/// The device clock is never used. Without the setting, or when the server is slow (the
/// request gives up after `kTimeoutSeconds`), unreachable or answers something else, a fetch
/// changes nothing and logs one line; the frame loop never waits for it.
class TimeManager : public eng::Behaviour {
public:
    /// The instance in use (null before the first one awoke).
    static eng::Ref<TimeManager> sharedInstance;

    /// The server-time endpoint; empty: read from the settings file at each fetch.
    std::string url;
    /// The last good reply, its halves and the date split at "-".
    std::string timeData;
    std::string currentDate;
    std::string currentTime;
    std::vector<std::string> words2;
    /// Calendar highlights ("Lit") and box backgrounds ("d"), in box order.
    std::vector<eng::Ref<eng::GameObject>> dailyLitObjs;
    std::vector<eng::Ref<eng::Image>> dailyLits;
    std::vector<eng::Ref<eng::GameObject>> ds;
    std::vector<eng::Ref<eng::Image>> d;
    eng::Color orange = eng::Color::rgb8(255, 150, 30);
    eng::Color grey = eng::Color::rgb8(120, 120, 128);

    static constexpr int kBoxCount = 15;
    static constexpr float kTimeoutSeconds = 4.0f;

    void awake() override;
    void start() override;

    /// Fetches and parses the server time (timed routine; others wait for it with
    /// `fetchTime`).
    eng::Routine getTime();
    /// Starts `getTime` on the shared instance; wait for the id with `eng::waitFor`.
    static eng::RoutineId fetchTime();

    /// The date number (MMDDYYYY) of the last good reply, 0 before one.
    int getCurrentDateNow() const;
    /// The time half of the last good reply, "" before one.
    std::string getCurrentTimeNow() const { return currentTime; }
    /// The last good reply, none before one.
    const std::optional<ServerTimeReply>& lastReply() const { return last_; }
    /// Good replies so far (a caller compares before and after a fetch).
    int goodReplies() const { return goodReplies_; }

    /// Lights today's box (day 1..30 -> box (day - 1) mod 15; day 31 lights none).
    void dailyClickables();
    /// Collects the calendar's highlights and backgrounds of the loaded scene.
    void findLitBoxes();
    /// The box lit by the last reply, or -1.
    int litBox() const { return litBox_; }
    /// The box for a day-of-month text ("01" .. "30"), or -1.
    static int boxForDay(const std::string& dayText);

private:
    void accept_(const ServerTimeReply& reply);
    bool duplicate_ = false;
    int goodReplies_ = 0;
    int litBox_ = -1;
    std::optional<ServerTimeReply> last_;
};
