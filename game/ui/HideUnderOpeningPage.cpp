/*
 * Holds canvases back until another canvas has gone, then stops polling.
 */
#include "game/ui/HideUnderOpeningPage.h"

#include "engine/core/GameObject.h"

// Runs the check at creation, so the overlays are hidden without waiting for the first update.
void HideUnderOpeningPage::awake() { update(); }

void HideUnderOpeningPage::update() {
    const eng::Canvas* page = openingPage.get();
    if (page && page->enabled() && page->gameObject().activeInHierarchy()) {
        show_(false);
        return;
    }
    show_(true);
    setEnabled(false);
}

void HideUnderOpeningPage::show_(bool shown) {
    for (const auto& c : overlays)
        if (eng::Canvas* canvas = c.get(); canvas && canvas->enabled() != shown) canvas->setEnabled(shown);
}
