/*
 * Activates the set-up panel when its op is called; with none set it only logs an error.
 */
#include "game/match/TurnOnPanelCongrats.h"

#include "engine/core/Log.h"

TurnOnPanelCongrats::TurnOnPanelCongrats() { TT_OP(TurnOnPanelCongrats, turnOnPanelCongrats); }

void TurnOnPanelCongrats::turnOnPanelCongrats() {
    if (panelCongrats)
        panelCongrats->setActive(true);
    else
        eng::Log::error("TurnOnPanelCongrats: no panel set up");
}
