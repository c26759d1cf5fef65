#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// The settings screen's mode chooser: left and right step through "Auto", "Semi-Auto" and
/// "Manual" with wrap-around, and the shown choice is the stored "controlsPref".
class ControlsChoice : public eng::Behaviour {
public:
    ControlsChoice();

    /// 1 automatic, 2 semi-automatic, 3 manual; 1 on creation. The buttons may push it one past
    /// either end; the next frame wraps it back.
    int ChoiceNo = 1;
    /// The text that shows the choice (set-up).
    eng::Ref<eng::Text> _thisControlsText;

    /// Wraps `ChoiceNo`, shows it and stores it.
    void update() override;

    void rightButtonControls() { ++ChoiceNo; }
    void leftButtonControls() { --ChoiceNo; }
    /// Back to "Auto" after 0.3 s (game time), by the delayed call `Delay`.
    void resetZero();
    void Delay();

    /// Any whole number onto 1..3, as repeated steps past either end would land.
    static int wrapChoice(int choice);
    /// "Auto", "Semi-Auto" or "Manual" for 1..3.
    static const char* choiceText(int choice);

    static constexpr float kResetDelay = 0.3f;

private:
    void show();
};
