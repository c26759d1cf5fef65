/*
 * Lets the player pick an item off the 3D shelf and send it back. `update` turns touches into ray
 * casts and, while a move flag is set, starts one short routine per frame that moves the item a
 * step. Selecting sets the outward flag, `sendPaddleBack` swaps it for the return flag, and
 * arrival clears the flag in use. The shelf's colliders stay off from selection until the item is
 * back.
 */
#include "game/profile/TouchControlsShop_II.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

TouchControlsShop_II::TouchControlsShop_II() { TT_OP(TouchControlsShop_II, sendPaddleBack); }

void TouchControlsShop_II::awake() { leftEdge = kLeftEdgeFraction * static_cast<float>(eng::Screen::width()); }

void TouchControlsShop_II::update() {
    const float rightEdge = kRightEdgeFraction * static_cast<float>(eng::Screen::width());
    if (eng::Camera* cam = eng::Camera::main()) {
        for (int i = 0; i < eng::Input::getTouchCount(); ++i) {
            const eng::Touch& touch = eng::Input::getTouch(i);
            // On a screen 1000 wide, touches from 130 up to but not including 900 count.
            if (touch.position.x < leftEdge || touch.position.x >= rightEdge) continue;
            eng::RaycastHit hit;
            const eng::Ray ray = cam->screenPointToRay({touch.position.x, touch.position.y, 0.0f});
            if (eng::Physics::raycast(ray, hit, kRayLength, _layer) && hit.collider) select_(hit.collider->gameObject());
        }
    }
    if (_moveBuyable) startRoutine(moveSelectedGOin());
    if (_moveBackToShelfPos) startRoutine(moveBackToShelfPos());
}

void TouchControlsShop_II::select_(eng::GameObject& item) {
    _selectedBuyable = &item;
    if (eng::GameObject* panel = _DescriptionPanel.get()) panel->setActive(true);
    setCollidersEnabled_(false);
    if (eng::AudioSource* sound = audiosource.get()) sound->play();
    _moveBuyable = true;
    // The shelf position is stored only for the first selection after a return; storing it again
    // while the item is out would lose its place.
    if (saving) {
        shelfPos = item.transform().position();
        _returneeBuyable = &item;
        saving = false;
    }
}

void TouchControlsShop_II::setCollidersEnabled_(bool on) {
    for (auto& c : _buyableItems)
        if (eng::Collider* collider = c.get()) collider->setEnabled(on);
}

eng::Routine TouchControlsShop_II::moveSelectedGOin() {
    eng::GameObject* item = _selectedBuyable.get();
    const eng::GameObject* target = _emptyBuyableTarget.get();
    if (!item || !target) {
        _moveBuyable = false;
        co_return;
    }
    eng::Transform& t = item->transform();
    // Each step covers a share of the remaining distance: at 60 frames a second 8 / 60, about 13
    // %. The item slows as it nears the target, so arrival is tested by distance, not equality.
    t.setPosition(eng::Vec3::lerp(t.position(), target->transform().position(), kMoveFactor * eng::Time::deltaTime()));
    co_await eng::waitRealtime(0.0001f);
    // Read again because the selection may have been cleared during the wait.
    item = _selectedBuyable.get();
    if (item && eng::Vec3::distance(item->transform().position(), target->transform().position()) < kArrival) {
        _moveBuyable = false;
        _allowedToReturn = true;
    }
}

eng::Routine TouchControlsShop_II::moveBackToShelfPos() {
    eng::GameObject* item = _returneeBuyable.get();
    if (!item) {
        _moveBackToShelfPos = false;
        co_return;
    }
    eng::Transform& t = item->transform();
    t.setPosition(eng::Vec3::lerp(t.position(), shelfPos, kMoveFactor * eng::Time::deltaTime()));
    co_await eng::waitRealtime(0.0001f);
    item = _returneeBuyable.get();
    // Several of these routines can be waiting at once. The first to see arrival clears the flag,
    // and the others stop here instead of repeating the clean-up.
    if (!_moveBackToShelfPos || !item || eng::Vec3::distance(item->transform().position(), shelfPos) >= kArrival) co_return;
    _moveBackToShelfPos = false;
    _allowedToReturn = false;
    _returneeBuyable.reset();
    _selectedBuyable.reset();
    shelfPos = {};
    MoveItBack = true;
    setCollidersEnabled_(true);
    // `MoveItBack` stays true for half a second of real time, then this routine clears it.
    startRoutine(clearMoveItBack_());
}

eng::Routine TouchControlsShop_II::clearMoveItBack_() {
    co_await eng::waitRealtime(0.5f);
    MoveItBack = false;
}

void TouchControlsShop_II::sendPaddleBack() {
    if (eng::GameObject* panel = _DescriptionPanel.get()) panel->setActive(false);
    // The outward move is stopped first, or both moves would pull at the item in the same frames.
    _moveBuyable = false;
    _moveBackToShelfPos = true;
    // The next selection may record its own shelf position again.
    saving = true;
}
