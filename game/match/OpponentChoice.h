#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/match/LegendsLockUnlock.h"
#include "game/profile/Player.h"

/// The opponent chooser of the legends menu: pages through the twelve opponents with wrap-around,
/// shows the chosen one's name and its lock state. Starts on the opponent last confirmed.
class OpponentChoice : public eng::Behaviour {
public:
    int OppoNo = 1;
    /// The name text (set-up).
    eng::Ref<eng::Text> _thisOppoText;
    /// The profile (set-up; found on "Saving" when unset).
    eng::Ref<Player> _playerScript;
    /// The lock picture (set-up).
    eng::Ref<LegendsLockUnlock> _LegendsLockUnlockScript;

    OpponentChoice();
    void onEnable() override;
    void update() override;

    /// Buttons: next and previous opponent; back to opponent 1.
    void rightButtonLesson();
    void leftButtonLesson();
    void setZero();
    /// The second half of `setZero`: shows opponent 1's name.
    void Delay();

    /// The chosen opponent may be played with the profile as it is.
    bool playable() const;
};
