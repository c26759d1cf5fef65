#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Player;
class LessonsChoice;

/// The lesson menu's start button: interactable only while the shown lesson is open.
class LockedNoGo : public eng::Behaviour {
public:
    eng::Ref<Player> _playerScript;
    eng::Ref<LessonsChoice> _LessonsChoiceScript;

    void lateUpdate() override;
};
