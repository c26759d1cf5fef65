/*
 * Gives a ball its visible spin: a marked mesh and a set of trail beads, all children of the ball.
 * The spin behaviour receives pointers to both and drives them afterwards. The ball's layer must
 * be set beforehand, as it is copied once to each child.
 */
#include "scenes/templates/SpinLooks.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/AssetResources.h"
#include "game/extras/ExtrasNames.h"
#include "game/extras/SpinMark.h"

namespace scenes {

eng::GameObject* createBallMark(eng::Scene& scene, eng::GameObject& ball) {
    eng::GameObject* mark = scene.createGameObject(extras::kSpinMarkObject, &ball.transform());
    mark->setLayer(ball.layer());
    auto* mesh = mark->addComponent<eng::MeshRenderer>();
    mesh->setMesh(meshes::kBallMark);
    return mark;
}

void createSpinLooks(eng::Scene& scene, eng::GameObject& ball) {
    auto* spin = ball.addComponent<SpinMark>();
    spin->mark = createBallMark(scene, ball);
    // The beads of the tinted trail: see-through balls, placed along the flight each frame.
    for (auto& bead : spin->beads) {
        eng::GameObject* go = scene.createGameObject("SpinBead", &ball.transform());
        go->setLayer(ball.layer());
        auto* mesh = go->addComponent<eng::MeshRenderer>();
        mesh->setMesh(meshes::kBall);
        mesh->setMaterial(eng::Material(eng::ShaderKind::Transparent, eng::Color::white()));
        // Beads start hidden, so none shows at the ball's centre before being placed.
        mesh->setEnabled(false);
        // The loop variable is a reference, so this stores the renderer in the behaviour's own
        // slot.
        bead = mesh;
    }
}

}  // namespace scenes
