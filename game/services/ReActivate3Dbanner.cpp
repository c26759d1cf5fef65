/*
 * Closes the sponsor confirmation and brings the plane back. The toggler, collider and renderer
 * are looked up on the plane, while the canvas to hide is found among this object's parents; a
 * component that is absent is skipped.
 */
#include "game/services/ReActivate3Dbanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/services/disableAllOtherButtons.h"

ReActivate3Dbanner::ReActivate3Dbanner() { TT_OP(ReActivate3Dbanner, reActivate3Dbanner); }

void ReActivate3Dbanner::reActivate3Dbanner() {
    open1xbeturl* plane = open1xbeturlScript.get();
    // All the later steps go through the plane or reset it, so without one nothing is changed.
    if (!plane) {
        eng::Log::error("ReActivate3Dbanner: no sponsor plane set up");
        return;
    }
    if (auto* toggler = plane->getComponent<disableAllOtherButtons>()) toggler->disableAllOtherCanvas();
    if (auto* collider = plane->getComponent<eng::Collider>()) collider->setEnabled(true);
    if (auto* mesh = plane->getComponent<eng::Renderer>()) mesh->setEnabled(true);
    if (auto* canvas = getComponentInParent<eng::Canvas>()) canvas->setEnabled(false);
    plane->pressed = false;
}
