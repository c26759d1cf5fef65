#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/match/LegendsLockUnlock.h"
#include "game/profile/Player.h"

class OpponentChoice;

/// The legends menu's start button: interactable only while the chosen opponent is playable,
/// with the lock picture to match.
class LockedNoGoLegends : public eng::Behaviour {
public:
    eng::Ref<Player> _playerScript;
    eng::Ref<OpponentChoice> _OpponentChoiceScript;
    eng::Ref<LegendsLockUnlock> _LegendsLockUnlockScript;

    void awake() override;
    void lateUpdate() override;
};
