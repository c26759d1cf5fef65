/*
 * Moves the tag and the active state from one plane to the other in awake; with either reference
 * missing it logs and changes neither.
 */
#include "game/opponent/PlaneAI_Tag_Switch.h"

#include "engine/core/Log.h"
#include "game/core/Names.h"

void PlaneAI_Tag_Switch::awake() {
    eng::GameObject* original = PlaneAI.get();
    eng::GameObject* dub = PlaneAI_DUB.get();
    if (!original || !dub) {
        eng::Log::error("PlaneAI_Tag_Switch: PlaneAI or PlaneAI_DUB is not set, planes left as they are");
        return;
    }
    original->setTag(tags::kUntagged);
    original->setActive(false);
    dub->setTag(tags::kPlaneAI);
    dub->setActive(true);
}
