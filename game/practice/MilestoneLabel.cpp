/*
 * Shows a label for two consecutive counts: milestone 10 is visible at 10 and 11.
 */
#include "game/practice/MilestoneLabel.h"

#include "engine/core/GameObject.h"
#include "game/practice/HitCountDisplay.h"
#include "game/practice/ShowMesh.h"

void MilestoneLabelBase::fixedUpdate() {
    const HitCountDisplay* counter = HitCountDisplay::find();
    // With no counter, -1 matches no positive milestone, so the label is hidden.
    const int hits = counter ? counter->HitCounts : -1;
    practice::showMesh(&gameObject(), hits == milestone() || hits == milestone() + 1);
}
