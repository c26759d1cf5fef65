/*
 * Finds the canvas by tag and disables only the component, leaving its object active; a missing
 * object and a missing component end in the same error.
 */
#include "game/player/ManeuverCanvasDismiss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/core/Names.h"

void ManeuverCanvasDismiss::awake() {
    eng::GameObject* go = eng::GameObject::findWithTag(tags::kManeuverCanvas);
    eng::Canvas* canvas = go ? go->getComponent<eng::Canvas>() : nullptr;
    if (!canvas) {
        eng::Log::error("ManeuverCanvasDismiss: no canvas tagged \"", tags::kManeuverCanvas, "\"");
        return;
    }
    canvas->setEnabled(false);
}
