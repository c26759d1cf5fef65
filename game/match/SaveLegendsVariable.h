#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class OpponentChoice;

/// Remembers the opponent confirmed in the legends menu for the next visit of the menu.
class SaveLegendsVariable : public eng::Behaviour {
public:
    int OppoNo = 1;
    eng::Ref<OpponentChoice> OpponentChoiceScript;

    SaveLegendsVariable();
    void update() override;
    /// Button: stores `OppoNo` in `StaticScript::savedLegendsVariable`.
    void savingLegendsVariable();
};
