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

void createSpinLooks(eng::Scene& scene, eng::GameObject& ball) { ball.addComponent<SpinMark>()->mark = createBallMark(scene, ball); }

}  // namespace scenes
