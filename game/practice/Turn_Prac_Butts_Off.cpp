/*
 * Fills the button list in start and later disables the buttons from that list, so start has to
 * run first.
 */
#include "game/practice/Turn_Prac_Butts_Off.h"

#include "game/practice/PracticeButtons.h"

Turn_Prac_Butts_Off::Turn_Prac_Butts_Off() { TT_OP(Turn_Prac_Butts_Off, turn_Prac_Butts_Off); }
void Turn_Prac_Butts_Off::start() { practice::collectPracticeButtons(_practice_Buttons); }
void Turn_Prac_Butts_Off::turn_Prac_Butts_Off() { practice::setPracticeButtons(_practice_Buttons, false); }
