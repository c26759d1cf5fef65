/*
 * Copies the chooser's opponent number into OppoNo each frame and, on the button's op, on into
 * StaticScript; without a chooser OppoNo keeps its last value, 1 at first.
 */
#include "game/match/SaveLegendsVariable.h"

#include "game/match/OpponentChoice.h"
#include "game/ui/StaticScript.h"

SaveLegendsVariable::SaveLegendsVariable() { TT_OP(SaveLegendsVariable, savingLegendsVariable); }

void SaveLegendsVariable::update() {
    if (const OpponentChoice* choice = OpponentChoiceScript.get()) OppoNo = choice->OppoNo;
}

void SaveLegendsVariable::savingLegendsVariable() {
    // The click may come before this frame's copy.
    if (const OpponentChoice* choice = OpponentChoiceScript.get()) OppoNo = choice->OppoNo;
    StaticScript::savedLegendsVariable = OppoNo;
}
