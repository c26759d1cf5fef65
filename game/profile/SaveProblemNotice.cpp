/*
 * Shows the notice once: taking the moved-aside path also clears it, so the next start hides the
 * object.
 */
#include "game/profile/SaveProblemNotice.h"

#include "engine/core/GameObject.h"
#include "game/profile/SaveSystem.h"
#include "game/ui/MenuTexts.h"

void SaveProblemNotice::start() {
    const bool moved = !SaveSystem::takeMovedAside().empty();
    if (eng::Text* text = label.get()) text->setText(moved ? localised::pick(menutexts::kSaveMovedAside) : "");
    gameObject().setActive(moved);
}
