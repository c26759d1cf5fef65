#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PassDailyPayOutInfo;

/// The daily reward's claim button, timed by the server clock (`TimeManager`): claimable before
/// the first claim, then again once the waiting time has passed since the claim, or on a later
/// server date. State lives in the stored preferences "_timer" and "_date".
///
/// The button is enabled only by a server check. Without a server (no setting, unreachable,
/// garbage) it stays "NOT READY" after a claim; the log says why.
class DailyReward : public eng::Behaviour {
public:
    eng::Ref<eng::Text> timeLabel;
    eng::Ref<eng::Button> timerButton;
    /// Fill amount = the part of the waiting time still to go.
    eng::Ref<eng::Image> _progress;
    /// The waiting time after a claim.
    int32_t hours = 8;
    int32_t minutes = 0;
    int32_t seconds = 0;
    bool _timerComplete = false;
    bool _timerIsReady = false;
    /// Time spans in seconds: time of day of the last claim, the waiting time, what remains.
    int32_t _startTime = 0;
    int32_t _endTime = 0;
    int32_t _remainingTime = 0;
    /// Remaining fraction 0..1.
    float _value = 0.0f;
    /// The amount a claim announces: today's calendar box's, or (no box lit) this much cash,
    /// which the claim then credits.
    int32_t RewardToEarn = 500;

    DailyReward();
    void start() override;
    void update() override;

    /// The claim button.
    void rewardClicked();
    void claimReward(int amount);
    /// Asks the server for the time, then `updateTime` (timed routine).
    eng::Routine CheckTime();
    void updateTime();
    void validateTime();
    void enableButton();
    void disableButton();
    void setProgressWhereWeLeftOff();

private:
    const PassDailyPayOutInfo* todaysBox_() const;
    /// Marks today's box claimed in the profile and on the calendar.
    void recordClaimedDay_();
    void configTimerSettings_(int serverSecondsOfDay);
    void setLabel_(const char* text);
};
