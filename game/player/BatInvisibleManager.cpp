/*
 * Polls touch each frame and drives the paddle's mesh, its layer collisions and the
 * third-collision checkers from it. No touch leads to hide; a touch leads to show unless the
 * camera is zoomed out, in which case the last state stays. Both are repeated every frame rather
 * than on a change, so they must remain harmless to call again.
 */
#include "game/player/BatInvisibleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/rally/NetBand.h"
#include "game/rally/Thrid_Collision_Checker.h"
#include "game/rally/Thrid_Collision_Checker_P.h"
#include "game/rally/Thrid_Collision_Checker_WL.h"

namespace {
void setHitLayersIgnored(bool ignored) {
    // The setting applies to pairs of layers, not to one ball, and stays in force until the
    // opposite call.
    for (int layer : netband::kHitLayers) eng::Physics::ignoreLayerCollision(netband::kBallLayer, layer, ignored);
}
eng::GameObject* checkers() { return eng::GameObject::findWithTag(tags::kThirdCollisionChecker); }
template <class T> void setEnabledOn(eng::GameObject* go, bool enabled) {
    if (!go) return;
    if (T* c = go->getComponent<T>()) c->setEnabled(enabled);
}
}  // namespace

void BatInvisibleManager::update() {
    // The flag is set before the search, so a missing paddle is logged once and not searched for
    // again every frame.
    if (!searched_) {
        searched_ = true;
        if (eng::GameObject* bat = eng::GameObject::findWithTag(tags::kPlayerBat)) mesh_ = bat->getComponentInChildren<eng::Renderer>(true);
        if (!mesh_) eng::Log::error("BatInvisibleManager: no paddle mesh under \"", tags::kPlayerBat, "\"");
    }
    if (eng::Input::getTouchCount() == 0) {
        hide();
        return;
    }
    const eng::GameObject* cameraObject = eng::GameObject::findWithTag(tags::kMainCamera);
    const eng::Camera* camera = cameraObject ? cameraObject->getComponent<eng::Camera>() : nullptr;
    // A field of view of exactly 50 still shows the paddle.
    if (!camera || camera->fieldOfView() <= kZoomedOutFov) show();
}

void BatInvisibleManager::hide() {
    // Without a mesh the collisions and checkers are still switched, so only the visual part is
    // lost.
    if (eng::Renderer* mesh = mesh_.get()) mesh->setEnabled(false);
    setHitLayersIgnored(true);
    eng::GameObject* go = checkers();
    setEnabledOn<Thrid_Collision_Checker>(go, false);
    setEnabledOn<Thrid_Collision_Checker_P>(go, false);
    setEnabledOn<Thrid_Collision_Checker_WL>(go, false);
}

void BatInvisibleManager::show() {
    if (eng::Renderer* mesh = mesh_.get()) mesh->setEnabled(true);
    setHitLayersIgnored(false);
    const What_Scene_Is_This* kind = What_Scene_Is_This::find();
    // With no scene kind the mesh and collisions are already back on, but the checkers keep their
    // state.
    if (!kind) return;
    eng::GameObject* go = checkers();
    if (kind->Legends_Scene || kind->Career_Scene || kind->Zen_Scene || kind->Shop_Scene)
        setEnabledOn<Thrid_Collision_Checker>(go, true);
    if (kind->Practice_Scene) setEnabledOn<Thrid_Collision_Checker_P>(go, true);
}
