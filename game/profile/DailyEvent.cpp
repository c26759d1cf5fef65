/*
 * Drives a button that can be pressed only inside a daily time window, and counts down to the
 * window's start or end. CheckTime waits for the server clock, and a new good reply makes
 * updateTime set currentTime and timerSet. From these, update starts one of two countdowns or
 * shows that the event is over. A countdown that runs out asks the server clock again.
 */
#include "game/profile/DailyEvent.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/ServerTimeReply.h"
#include "game/profile/TimeManager.h"

void DailyEvent::start() {
    const auto from = parseTimeOfDay(StartTime), to = parseTimeOfDay(EndTime);
    windowValid_ = from && to;
    if (!windowValid_) eng::Log::error("DailyEvent: the window \"", StartTime, "\" to \"", EndTime, "\" is not two times of day");
    eventStartTime = from.value_or(0);
    eventEndTime = to.value_or(0);
    disableButton(dailytexts::kCheckingTheTime);
    startRoutine(CheckTime());
}

eng::Routine DailyEvent::CheckTime() {
    eng::Log::info("==> Checking the time - from daily event");
    const TimeManager* clock = TimeManager::sharedInstance.get();
    // Counted before the wait, so that a fetch without a new good reply can be told from a
    // successful one.
    const int goodBefore = clock ? clock->goodReplies() : 0;
    if (const eng::RoutineId fetch = TimeManager::fetchTime()) co_await eng::waitFor(fetch);
    // Looked up again, since the clock object may have changed during the wait.
    clock = TimeManager::sharedInstance.get();
    if (!clock || clock->goodReplies() == goodBefore) co_return;  // the server clock logged why
    updateTime();
    eng::Log::info("==> Time check complete!");
}

void DailyEvent::updateTime() {
    const TimeManager* clock = TimeManager::sharedInstance.get();
    const auto now = clock ? parseTimeOfDay(clock->getCurrentTimeNow()) : std::nullopt;
    // With an invalid window timerSet stays false, so no countdown starts and the button remains
    // off.
    if (!now || !windowValid_) return;
    currentTime = *now;
    timerSet = true;
}

void DailyEvent::update() {
    if (timerSet) {
        // Both ends count as inside. For a window of 36000 to 39600 s and a time of 37800, 1800 s
        // remain and tcounter becomes 1800000 ms.
        if (eventStartTime <= currentTime && currentTime <= eventEndTime) {
            _remainingTime = eventEndTime - currentTime;
            tcounter = _remainingTime * 1000.0f;
            countIsReady2 = true;
        } else if (currentTime < eventStartTime) {
            _remainingTime = eventStartTime - currentTime;
            tcounter = _remainingTime * 1000.0f;
            countIsReady = true;
        } else {
            disableButton(dailytexts::kEventOver);
        }
    }
    if (countIsReady) startCountdown();
    if (countIsReady2) startCountdown2();
}

void DailyEvent::startCountdown() { countDown_(false); }

void DailyEvent::startCountdown2() { countDown_(true); }

void DailyEvent::countDown_(bool started) {
    // Without this, update would reset tcounter from the same old currentTime every frame and the
    // count would stand still.
    timerSet = false;
    // The label changes once a second; it is only rewritten then.
    const long shownSeconds = tcounter > 0.0f ? static_cast<long>(std::ceil(tcounter / 1000.0f)) : 0;
    if (shownSeconds != shownSeconds_ || started != shownStarted_) {
        if (started)
            enableButton(dailytexts::kEventStarted + GetRemainingTime());
        else
            disableButton(dailytexts::kStartingSoon + GetRemainingTime());
        // Stored after the button calls, because they reset shownSeconds_ to -1; stored earlier,
        // it would be lost and the label rewritten every frame.
        shownSeconds_ = shownSeconds;
        shownStarted_ = started;
    }
    tcounter -= eng::Time::deltaTime() * 1000.0f;
    if (tcounter > 0.0f) return;
    (started ? countIsReady2 : countIsReady) = false;
    // The new state comes from a fresh server time, not from the local count having ended.
    validateTime();
}

std::string DailyEvent::GetRemainingTime() const {
    // Rounded up, so 59200 ms still reads 00:01:00 and zero appears only once the time has run
    // out.
    const long total = tcounter > 0.0f ? static_cast<long>(std::ceil(tcounter / 1000.0f)) : 0;
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%02ld:%02ld:%02ld", total / 3600, (total / 60) % 60, total % 60);
    return buf;
}

void DailyEvent::validateTime() {
    eng::Log::info("==> Validating time to make sure no speed hack!");
    startRoutine(CheckTime());
}

void DailyEvent::enableButton(const std::string& text) {
    // Countdown seconds are never negative, so -1 makes the next countdown frame rewrite the
    // label.
    shownSeconds_ = -1;
    if (timerButton) timerButton->setInteractable(true);
    if (timeLabel) timeLabel->setText(text);
}

void DailyEvent::disableButton(const std::string& text) {
    shownSeconds_ = -1;
    if (timerButton) timerButton->setInteractable(false);
    if (timeLabel) timeLabel->setText(text);
}
