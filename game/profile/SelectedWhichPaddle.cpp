/*
 * Registers the six selection methods as operations; each stores its own number, from 1 for the
 * base paddle to 6 for VUV.
 */
#include "game/profile/SelectedWhichPaddle.h"

SelectedWhichPaddle::SelectedWhichPaddle() {
    TT_OP(SelectedWhichPaddle, selectedBaseRacket);
    TT_OP(SelectedWhichPaddle, selectedRevolver);
    TT_OP(SelectedWhichPaddle, selectedLotusPink);
    TT_OP(SelectedWhichPaddle, selectedVAV);
    TT_OP(SelectedWhichPaddle, selectedZIZ);
    TT_OP(SelectedWhichPaddle, selectedVUV);
}
