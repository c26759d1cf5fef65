/*
 * Walks the scene's active objects from the roots, gathers those on the UI layer with a canvas and
 * a raycaster, and flips each raycaster.
 */
#include "game/services/disableAllOtherButtons.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/Names.h"

namespace {
void collect(eng::GameObject& go, std::vector<eng::Ref<eng::GameObject>>& out) {
    // An inactive object ends the walk for its whole subtree, so raycasters below it keep their
    // state.
    if (!go.activeInHierarchy()) return;
    if (go.layer() == layers::kUI && go.getComponent<eng::Canvas>() && go.getComponent<eng::GraphicRaycaster>()) out.emplace_back(&go);
    for (eng::Transform* child : go.transform().children()) collect(child->gameObject(), out);
}
}  // namespace

disableAllOtherButtons::disableAllOtherButtons() { TT_OP(disableAllOtherButtons, disableAllOtherCanvas); }

void disableAllOtherButtons::disableAllOtherCanvas() {
    gos.clear();
    for (eng::GameObject* root : gameObject().scene().rootObjects()) collect(*root, gos);
    // Each raycaster is inverted on its own, so a mix stays mixed: on and off become off and on.
    for (auto& ref : gos)
        if (eng::GameObject* go = ref.get())
            if (auto* rc = go->getComponent<eng::GraphicRaycaster>()) rc->setEnabled(!rc->enabled());
}
