/*
 * Shows and hides a panel on request and copies the chosen opponent's name and description into
 * its texts every frame.
 */
#include "game/match/PanelLegends.h"

#include "game/match/LegendsLadder.h"
#include "game/match/OpponentChoice.h"

PanelLegends::PanelLegends() {
    TT_OP(PanelLegends, onPanelLegends);
    TT_OP(PanelLegends, offPanelLegends);
}

void PanelLegends::update() {
    const OpponentChoice* choice = chooser.get();
    const legends::Rung* r = choice ? legends::rung(choice->OppoNo) : nullptr;
    // With no chooser, or a number that has no rung, the old texts stay.
    if (!r) return;
    if (eng::Text* t = title.get()) t->setText(r->name);
    if (eng::Text* t = description.get()) t->setText(r->description);
}

void PanelLegends::onPanelLegends() {
    if (eng::GameObject* p = panel.get()) p->setActive(true);
}

void PanelLegends::offPanelLegends() {
    if (eng::GameObject* p = panel.get()) p->setActive(false);
}
