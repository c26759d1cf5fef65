/*
 * Reads the collected state once per call, then offers the button or withdraws it.
 */
#include "game/profile/ButtonFanLetterOnOff.h"

ButtonFanLetterOnOff::ButtonFanLetterOnOff() { TT_OP(ButtonFanLetterOnOff, buttonFanLetterOnOff); }

void ButtonFanLetterOnOff::buttonFanLetterOnOff() {
    const int c = collected();
    if (c == 1) setOffered(false);
    if (c == 0) setOffered(true);
}
