// "LegendsMenuCheck": the legends menu on its own, open, over the stadium, with the profile
// holder it reads; for tests and screenshots.
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/profile/Player.h"
#include "scenes/SceneRegistration.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/LegendsMenuPieces.h"

namespace {

void buildLegendsMenuCheck(eng::Scene& scene) {
    using namespace scenes::pieces;
    createCourt(scene);
    eng::GameObject* cam = createTagged(scene, "Main Camera", tags::kMainCamera, {2.6f, 3.2f, -4.6f});
    cam->transform().lookAt(eng::Vec3{0, 0.9f, 0});
    cam->addComponent<eng::Camera>()->setFieldOfView(50.0f);
    createTagged(scene, "Saving", tags::kSaving, {})->addComponent<Player>();
    createLegendsMenu(scene).canvas->setActive(true);
    eng::ui::createEventSystem();
}

}  // namespace

TT_SCENE(scenes::kLegendsMenuCheck, buildLegendsMenuCheck);
