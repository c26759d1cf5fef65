/*
 * Adds the two drawn parts of a left hand to a paddle. The meshes are registered as generators
 * first, then the fingers become a child of the paddle, while the forearm stays unparented and its
 * PaddleHand receives the paddle, the fingers, the grip point and the reach.
 */
#include "scenes/pieces/HandPieces.h"

#include <memory>
#include <string>

#include "assets/Models.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/extras/ExtrasSettings.h"
#include "game/extras/PaddleHand.h"
#include "scenes/pieces/RallyPieces.h"

namespace scenes::pieces {

namespace {

constexpr const char* kForearmMesh = "Meshes/PlayerForearm";
constexpr const char* kFingersMesh = "Meshes/PlayerFingersLeft";

/// The player's skin and sleeve: the forearm is the opponent figure's, in the player's colours.
assets::FigureLook playerLook() {
    // Only the skin is replaced; everything else keeps the opponent's default look.
    assets::FigureLook look = assets::defaultOpponentLook();
    look.skin = assets::rgb(0xF0C8A0);
    return look;
}

// Registers a path once, so building another scene does not add it again. `make` is copied into
// the generator because it runs after this call has returned.
template <class F> void generated(const char* path, F make) {
    if (!eng::Resources::has(path))
        eng::Resources::addGenerator<assets::Mesh>(path, [make]() { return std::make_shared<assets::Mesh>(make()); });
}

eng::GameObject* drawn(eng::Scene& scene, const char* name, const char* mesh) {
    eng::GameObject* go = scene.createGameObject(name);
    go->setLayer(rallylayers::kPaddle);
    go->addComponent<eng::MeshRenderer>()->setMesh(mesh);
    return go;
}

}  // namespace

void createHoldingHand(eng::Scene& scene, eng::GameObject& paddle) {
    // Leaves before registering or creating anything.
    if (!extras::leftHandedOn()) return;
    generated(kForearmMesh, [] { return assets::makeOpponentForearm(playerLook()); });
    generated(kFingersMesh, [] { return assets::makePaddleFingers(playerLook().skin, true); });

    eng::GameObject* fingers = drawn(scene, kPaddleFingersObject, kFingersMesh);
    fingers->transform().setParent(&paddle.transform(), false);
    eng::GameObject* forearm = drawn(scene, kPaddleForearmObject, kForearmMesh);
    auto* hand = forearm->addComponent<PaddleHand>();
    hand->paddle = &paddle;
    hand->fingers = fingers;
    // The asset and engine vectors are different types, so the point is copied by component.
    const assets::Vec3 g = assets::kPaddleGripPoint;
    hand->grip = {g.x, g.y, g.z};
    // The forearm mesh's fist sits just short of its full length.
    hand->reach = assets::kOpponentForearm - 0.01f;
}

}  // namespace scenes::pieces
