#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/match/Play_Out_Manager.h"
#include "game/practice/Empty_Start_Prac_Manager.h"

/// Keeps the ready prompt away until the start banner and its 3-2-1 countdown are over. The
/// camera's descent enables the match manager when it arrives, which can be while the digits are
/// still up; the manager would then show the prompt and open the ready button under them. While
/// the countdown runs this holds the manager, keeps the button shut, forgets any ready press and
/// hides the prompt; afterwards the manager runs from there and this switches itself off.
class StartCountdownGate : public eng::Behaviour {
public:
    /// The start banner and countdown, the manager they hold and the ready button (set-up).
    eng::Ref<Empty_Start_Prac_Manager> countdown;
    eng::Ref<Play_Out_Manager> manager;
    eng::Ref<eng::Button> readyButton;

    void lateUpdate() override;

    /// True once the banner has passed and the last digit is gone.
    bool countdownOver() const;

private:
    void showPrompt(bool on) const;
    bool holding_ = false;
};
