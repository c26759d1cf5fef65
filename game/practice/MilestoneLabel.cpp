#include "game/practice/MilestoneLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/practice/HitCountDisplay.h"

void MilestoneLabelBase::showLabel(eng::GameObject& label, bool on) {
    if (auto* mesh = label.getComponent<eng::MeshRenderer>())
        mesh->setEnabled(on);
    else if (auto* g = label.getComponent<eng::Graphic>())
        g->setEnabled(on);
}

void MilestoneLabelBase::fixedUpdate() {
    const HitCountDisplay* counter = HitCountDisplay::find();
    const int hits = counter ? counter->HitCounts : -1;
    showLabel(gameObject(), hits == milestone() || hits == milestone() + 1);
}
