/*
 * Dresses an existing opponent as a figure: its body gets a mesh made from the look, the bat's own
 * mesh is hidden, and two arm segments and a drawn paddle are added. Control runs through one
 * function, which finds both objects first and stops with a warning if either is absent. Mesh
 * recipes are registered as named resources, new scene objects refer to them by path, and pointers
 * to those objects end up in one component on the bat. The opponent and its bat must therefore be
 * in the scene beforehand.
 */
#include "scenes/pieces/OpponentFigurePieces.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Names.h"
#include "game/opponent/OpponentFigure.h"
#include "scenes/AssetResources.h"
#include "scenes/pieces/RallyPieces.h"

namespace scenes::pieces {

namespace {

// Registers the mesh recipe under its path on first use and returns only the path. The path
// depends on lookName and part alone, so a second look under the same name would get the meshes of
// the first. The recipe keeps its own copy of `make`, and through it of the look, so it does not
// depend on the caller's variables still existing.
template <class F> std::string figureMesh(const std::string& lookName, const char* part, F make) {
    const std::string path = "Meshes/Figure_" + lookName + "_" + part;
    if (!eng::Resources::has(path))
        eng::Resources::addGenerator<assets::Mesh>(path, [make]() { return std::make_shared<assets::Mesh>(make()); });
    return path;
}

eng::GameObject* drawn(eng::Scene& scene, const char* name, const std::string& mesh, float scale) {
    eng::GameObject* go = scene.createGameObject(name);
    go->setLayer(rallylayers::kOpponent);
    go->addComponent<eng::MeshRenderer>()->setMesh(mesh);
    go->transform().setLocalScale(eng::Vec3::one() * scale);
    return go;
}

}  // namespace

void createOpponentFigure(eng::Scene& scene, const assets::FigureLook& look, const std::string& lookName) {
    eng::GameObject* figure = scene.find("Opponent");
    eng::GameObject* bat = scene.findWithTag(tags::kBatAI);
    if (!figure || !bat) {
        eng::Log::warning("opponent figure: no \"Opponent\" or \"BatAI\" to dress");
        return;
    }
    const float build = look.build;
    figure->getComponent<eng::MeshRenderer>()->setMesh(figureMesh(lookName, "Body", [look] { return assets::makeOpponentBody(look); }));
    // The arm segments get this same scale below, so body and arm stay in proportion; the paddle
    // keeps scale 1 whatever the build.
    figure->transform().setLocalScale(eng::Vec3::one() * build);
    // The puppet keeps following the ball unseen; its drawn twin is the one that swings.
    if (auto* puppet = bat->getComponent<eng::MeshRenderer>()) puppet->setEnabled(false);

    auto* player = bat->addComponent<OpponentFigure>();
    player->body = figure;
    player->upperArm = drawn(scene, "OpponentUpperArm", figureMesh(lookName, "UpperArm", [look] { return assets::makeOpponentUpperArm(look); }), build);
    player->forearm = drawn(scene, "OpponentForearm", figureMesh(lookName, "Forearm", [look] { return assets::makeOpponentForearm(look); }), build);
    player->blade = drawn(scene, "OpponentBlade", meshes::paddle(static_cast<int>(look.paddle)), 1.0f);
    // Shoulder, grip and arm lengths are passed on unscaled, with `build` beside them as a
    // separate value.
    const assets::Vec3 s = assets::kOpponentRightShoulder, g = assets::kPaddleGripPoint;
    player->shoulder = {s.x, s.y, s.z};
    player->grip = {g.x, g.y, g.z};
    player->upperArmLength = assets::kOpponentUpperArm;
    player->forearmLength = assets::kOpponentForearm;
    player->build = build;
}

}  // namespace scenes::pieces
