// "ServicesCheck": the home menu's service pieces on their own, for looking at them in the
// window and for the scene smoke test: the sponsor's banner, plane and confirmation, the rating
// prompt, the first-launch consent, the support link and the message board.
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/profile/FirstTimeDetection.h"
#include "game/profile/Player.h"
#include "game/services/AskToRateUs.h"
#include "game/services/TurnAskToRateUsOn.h"
#include "game/services/TurnManualSeekRatingOn.h"
#include "scenes/SceneRegistration.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/ServicePieces.h"

namespace {

/// Starts the two rating triggers, as the home menu does on its creation.
class ServicesCheckMenu : public eng::Behaviour {
public:
    eng::Ref<AskToRateUs> ask;
    void start() override {
        if (AskToRateUs* a = ask.get()) {
            a->getComponent<TurnAskToRateUsOn>()->turnAskToRateUsOn();
            a->getComponent<TurnManualSeekRatingOn>()->turnAskToRateUsOn();
        }
    }
};

void buildServicesCheck(eng::Scene& scene) {
    using namespace scenes::pieces;
    eng::GameObject* cam = scene.createGameObject("Main Camera");
    cam->setTag(tags::kMainCamera);
    cam->transform().setPosition({0, 1.6f, 0});
    cam->addComponent<eng::Camera>()->setFieldOfView(60.0f);
    createTagged(scene, "Saving", tags::kSaving, {})->addComponent<Player>();
    createAdsManager(scene);
    buildSponsor(scene, {{3.2f, 3.4f, 4.0f}, 0.0f, 1.4f, 0.35f});
    AskToRateUs* ask = buildRatingPrompt(scene);
    eng::Canvas* consent = buildConsent(scene);
    buildSupportLink(scene);
    buildLedBoard(scene);
    auto* first = scene.createGameObject("FirstTimeDetection")->addComponent<FirstTimeDetection>();
    first->consentCanvas = consent;
    first->enableRayCastObject = &ask->gameObject();
    scene.createGameObject("Menu")->addComponent<ServicesCheckMenu>()->ask = ask;
    eng::ui::createEventSystem();
}

}  // namespace

TT_SCENE(scenes::kServicesCheck, buildServicesCheck);
