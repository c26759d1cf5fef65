/*
 * Follows the chooser each frame and shows the picture of that rung; without a chooser the last
 * number stays, and a number off the ladder leaves the image unchanged.
 */
#include "game/match/LegendsImageHolder.h"

#include "engine/core/GameObject.h"

#include "game/match/LegendsLadder.h"
#include "game/match/OpponentChoice.h"

void LegendsImageHolder::awake() { thisPanelImage = getComponent<eng::Image>(); }

void LegendsImageHolder::update() {
    if (const OpponentChoice* choice = _OpponentChoiceScript.get()) _textOppo_Int = choice->OppoNo;
    const legends::Rung* r = legends::rung(_textOppo_Int);
    eng::Image* img = thisPanelImage.get();
    if (r && img) img->sprite = LegendsSprites[static_cast<size_t>(r->picture)];
}
