/*
 * Polls touches every frame and runs the press handler when a new touch hits this object's
 * collider through the main camera. The handler flips the menu raycasters, hides the plane, shows
 * the tagged canvas and sets a flag that stops further runs; nothing here clears that flag.
 */
#include "game/services/open1xbeturl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Names.h"
#include "game/services/disableAllOtherButtons.h"

open1xbeturl::open1xbeturl() { TT_OP(open1xbeturl, OnMouseDown); }

bool open1xbeturl::tapped_() const {
    const eng::Collider* own = getComponent<eng::Collider>();
    eng::Camera* cam = eng::Camera::main();
    // The press handler disables the collider, so after a press the check ends here.
    if (!own || !own->enabled() || !cam) return false;
    for (int i = 0; i < eng::Input::getTouchCount(); ++i) {
        const eng::Touch& t = eng::Input::getTouch(i);
        // Only the frame in which a touch begins counts, so a finger dragged onto the plane does
        // nothing.
        if (t.phase != eng::TouchPhase::Began || eng::EventSystem::isPointerOverUI(t.fingerId)) continue;
        eng::RaycastHit hit;
        if (eng::Physics::raycast(cam->screenPointToRay({t.position.x, t.position.y, 0}), hit) && hit.collider == own) return true;
    }
    return false;
}

void open1xbeturl::update() {
    if (tapped_()) OnMouseDown();
}

void open1xbeturl::OnMouseDown() {
    // A second run would invert the raycasters again and so undo the first.
    if (pressed) return;
    if (auto* toggler = getComponent<disableAllOtherButtons>()) toggler->disableAllOtherCanvas();
    if (auto* collider = getComponent<eng::Collider>()) collider->setEnabled(false);
    if (auto* mesh = getComponent<eng::Renderer>()) mesh->setEnabled(false);
    eng::GameObject* confirmation = eng::GameObject::findWithTag(tags::kCanvasPre1xbetEntry);
    if (auto* canvas = confirmation ? confirmation->getComponent<eng::Canvas>() : nullptr)
        canvas->setEnabled(true);
    else
        eng::Log::error("open1xbeturl: no confirmation canvas tagged \"", tags::kCanvasPre1xbetEntry, "\"");
    pressed = true;
}
