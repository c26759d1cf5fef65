/*
 * Gives the bar image its touched or untouched colour, if an image is set.
 */
#include "game/player/TouchScreen_WarmUp.h"

void TouchScreen_WarmUp::panelTouched(bool began) {
    if (eng::Image* bar = _swipeBarBlack.get()) bar->color = began ? _swipedColor : _nonSwipedColor;
}
