/*
 * Fills the button list in start and later enables the buttons from that list, so start has to run
 * first.
 */
#include "game/practice/Turn_Prac_Butts_On.h"

#include "game/practice/PracticeButtons.h"

Turn_Prac_Butts_On::Turn_Prac_Butts_On() { TT_OP(Turn_Prac_Butts_On, turn_Prac_Butts_On); }
void Turn_Prac_Butts_On::start() { practice::collectPracticeButtons(_practice_Buttons); }
void Turn_Prac_Butts_On::turn_Prac_Butts_On() { practice::setPracticeButtons(_practice_Buttons, true); }
