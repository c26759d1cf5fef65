#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// A button open only inside a daily window of server time ("StartTime" to "EndTime"): counts
/// down to the start ("Starting Soon : "), then to the end ("Event Started! ...").
class DailyEvent : public eng::Behaviour {
public:
    eng::Ref<eng::Button> timerButton;
    eng::Ref<eng::Text> timeLabel;
    /// The window as times of day "HH:MM:SS" (set-up).
    std::string StartTime = "18:00:00";
    std::string EndTime = "20:00:00";
    /// Time spans in seconds.
    int eventStartTime = 0;
    int eventEndTime = 0;
    int currentTime = 0;
    int _remainingTime = 0;
    /// Milliseconds left in the running countdown.
    float tcounter = 0.0f;
    std::string Timeformat;
    bool timerSet = false;
    bool countIsReady = false;
    bool countIsReady2 = false;

    void start() override;
    void update() override;

    eng::Routine CheckTime();
    void updateTime();
    void startCountdown();
    void startCountdown2();
    /// `tcounter` as "HH:MM:SS" (whole seconds, rounded up).
    std::string GetRemainingTime() const;
    void validateTime();
    void enableButton(const std::string& text);
    void disableButton(const std::string& text);

private:
    /// One frame of the countdown to the start (`started` false) or to the end.
    void countDown_(bool started);
    bool windowValid_ = false;
    long shownSeconds_ = -1;
    bool shownStarted_ = false;
};
