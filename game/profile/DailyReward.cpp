/*
 * Times the wait between two claims from server time and two stored values, the claim's time and
 * date. `start` offers the first claim or begins `CheckTime`, which fetches the time and hands
 * over to `updateTime`; on the claim's own day `configTimerSettings_` then works out what is left.
 * `update` moves the progress picture and, when it runs out, asks the server again instead of
 * enabling the button itself. A click pays, stores a placeholder as the claim time and goes
 * through the same check.
 */
#include "game/profile/DailyReward.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/profile/ClaimedDays.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/PassDailyPayOutInfo.h"
#include "game/profile/Player.h"
#include "game/profile/PrefKeys.h"
#include "game/profile/ServerTimeReply.h"
#include "game/profile/TimeManager.h"
#include "game/services/RewardCredit.h"

namespace {
// Stands in for the claim time from the click until a good server reply; as it is not empty, a
// restart in between does not make `start` offer another claim.
constexpr const char* kStandby = "Standby";
}

DailyReward::DailyReward() {
    TT_OP(DailyReward, rewardClicked);
    TT_OP(DailyReward, enableButton);
    TT_OP(DailyReward, disableButton);
}

void DailyReward::start() {
    claimeddays::showOnCalendar();
    // On creation in the original order, but after every awake: the server clock must exist.
    if (eng::Prefs::getString(prefkeys::kTimer).empty()) {
        eng::Log::info("==> Enableing button");
        enableButton();
        return;
    }
    disableButton();
    startRoutine(CheckTime());
}

void DailyReward::enableButton() {
    if (timerButton) timerButton->setInteractable(true);
    setLabel_(dailytexts::kClaimReward);
}

void DailyReward::disableButton() {
    if (timerButton) timerButton->setInteractable(false);
    setLabel_(dailytexts::kNotReady);
}

void DailyReward::setLabel_(const char* text) {
    if (timeLabel) timeLabel->setText(text);
}

// The button goes off before the request so it cannot be clicked during the wait, and the label is
// set after `disableButton`, which writes its own text.
eng::Routine DailyReward::CheckTime() {
    disableButton();
    setLabel_(dailytexts::kCheckingTheTime);
    eng::Log::info("==> Checking for new time");
    const TimeManager* clock = TimeManager::sharedInstance.get();
    // Success is read from the reply counter: if it is 4 before the fetch and still 4 afterwards,
    // nothing new arrived.
    const int goodBefore = clock ? clock->goodReplies() : 0;
    if (const eng::RoutineId fetch = TimeManager::fetchTime()) co_await eng::waitFor(fetch);
    // Read again because the clock object may have changed while the routine was suspended.
    clock = TimeManager::sharedInstance.get();
    if (!clock || clock->goodReplies() == goodBefore) {
        // No fresh server time: nothing to decide on (the server clock logged why).
        disableButton();
        co_return;
    }
    updateTime();
    eng::Log::info("==> Time check complete!");
}

void DailyReward::updateTime() {
    const TimeManager* clock = TimeManager::sharedInstance.get();
    if (!clock) return;
    const auto now = parseTimeOfDay(clock->getCurrentTimeNow());
    if (!now) return;
    const int today = clock->getCurrentDateNow();
    const std::string timer = eng::Prefs::getString(prefkeys::kTimer);
    // The first good check after a click starts the wait: the server's time and date become the
    // claim's, so no time has passed yet. If earlier checks failed, the wait counts from this one,
    // not from the click.
    if (timer == kStandby) {
        eng::Prefs::setString(prefkeys::kTimer, clock->getCurrentTimeNow());
        eng::Prefs::setInt(prefkeys::kDate, today);
        eng::Prefs::save();
        eng::Log::info("Day had passed - configuring now");
        configTimerSettings_(*now);
        return;
    }
    const int order = compareDateNumbers(today, eng::Prefs::getInt(prefkeys::kDate));
    // A later date is enough on its own: after a claim at 22:00, a check just past midnight
    // enables the button whatever the waiting time.
    if (order > 0) {
        eng::Log::info("Day has passed");
        _timerIsReady = false;
        _timerComplete = true;
        enableButton();
    } else if (order == 0) {
        eng::Log::info("Same Day - configuring now");
        configTimerSettings_(*now);
    } else {
        eng::Log::info("error with date");
        // Nothing is stored or paid; the button stays as the check left it, not claimable.
        disableButton();
    }
}

// With 8 hours, `_endTime` is 28800. A claim at 10:00:00 (36000) checked at 12:00:00 (43200) gives
// 7200 elapsed, 21600 remaining and a progress of 0.75.
void DailyReward::configTimerSettings_(int serverSecondsOfDay) {
    const auto claimedAt = parseTimeOfDay(eng::Prefs::getString(prefkeys::kTimer));
    // A stored time that cannot be parsed counts as a claim made now, so the full wait applies.
    _startTime = claimedAt.value_or(serverSecondsOfDay);
    _endTime = std::max(0, hours * 3600 + minutes * 60 + seconds);
    // A server time before the claim on the same day counts as no time passed.
    const int elapsed = std::max(0, serverSecondsOfDay - _startTime);
    _remainingTime = _endTime - elapsed;
    setProgressWhereWeLeftOff();
    if (elapsed >= _endTime) {
        _timerComplete = true;
        _timerIsReady = false;
        enableButton();
    } else {
        _timerComplete = false;
        disableButton();
        _timerIsReady = true;
    }
}

void DailyReward::setProgressWhereWeLeftOff() {
    _value = _endTime > 0 ? std::clamp(static_cast<float>(_remainingTime) / static_cast<float>(_endTime), 0.0f, 1.0f) : 0.0f;
    if (_progress) _progress->setFillAmount(_value);
}

void DailyReward::update() {
    // `_timerIsReady` is only set by a check that found a claim in "_timer", so the stored text
    // need not be read again every frame.
    if (!_timerIsReady || _timerComplete || _endTime <= 0) return;
    _value -= eng::Time::deltaTime() / static_cast<float>(_endTime);
    if (_progress) _progress->setFillAmount(std::max(0.0f, _value));
    if (_value <= 0.0f) {
        // Set before the check so that later frames do not start more of them; if the server finds
        // time left, `configTimerSettings_` clears it and the countdown resumes from the server's
        // fraction.
        _timerComplete = true;
        validateTime();
    }
}

void DailyReward::validateTime() {
    eng::Log::info("==> Validating time to make sure no speed hack!");
    startRoutine(CheckTime());
}

// A box with 1000 cash and 5 cookies announces 1000, though `claimReward` credits both; a box
// without cash announces its cookies.
void DailyReward::rewardClicked() {
    eng::Log::info("==> Claim Button Clicked");
    // The amount announced is today's, when the calendar knows the day.
    if (const PassDailyPayOutInfo* box = todaysBox_()) RewardToEarn = box->howMuchCash > 0 ? box->howMuchCash : box->howManyCookies;
    claimReward(RewardToEarn);
    // Done before the new check, whose reply could light another box than the one just paid.
    recordClaimedDay_();
    eng::Prefs::setString(prefkeys::kTimer, kStandby);
    eng::Prefs::save();
    startRoutine(CheckTime());
}

void DailyReward::claimReward(int amount) {
    eng::Log::info("YOU EARN ", amount, " REWARDS");
    // Today's calendar box says what the day pays; without one the announced cash.
    if (const PassDailyPayOutInfo* box = todaysBox_())
        rewardcredit::credit(box->howMuchCash, box->howManyCookies, rewardcredit::Display::Count);
    else
        rewardcredit::credit(amount, 0, rewardcredit::Display::Count);
}

const PassDailyPayOutInfo* DailyReward::todaysBox_() const {
    const TimeManager* clock = TimeManager::sharedInstance.get();
    return clock && clock->litBox() >= 0 ? PassDailyPayOutInfo::forBox(clock->litBox()) : nullptr;
}

void DailyReward::recordClaimedDay_() {
    const TimeManager* clock = TimeManager::sharedInstance.get();
    Player* profile = Player::find();
    if (!clock || !profile || !clock->lastReply()) return;
    claimeddays::record(*profile, *clock->lastReply(), clock->litBox());
    claimeddays::showOnCalendar();
}
