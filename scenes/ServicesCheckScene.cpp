// "ServicesCheck": the home menu's service pieces on their own, for looking at them in the
// window and for the scene smoke test: the sponsor's banner, plane and confirmation, the rating
// prompt, the first-launch consent, the support link and the message board. A short tour
// presses the buttons a player would: the consent until 3 s (first launch), the plain menu
// until 4 s, the sponsor's confirmation until 7 s, then the rating prompt with four stars.
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/profile/FirstTimeDetection.h"
#include "game/profile/Player.h"
#include "game/services/AskToRateUs.h"
#include "game/services/open1xbeturl.h"
#include "scenes/SceneRegistration.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/ServicePieces.h"

namespace {

/// The tour.
class ServicesCheckMenu : public eng::Behaviour {
public:
    eng::Ref<AskToRateUs> ask;
    eng::Ref<open1xbeturl> plane;
    void start() override { startRoutine(tour_()); }

private:
    static void press(const char* path) {
        if (eng::GameObject* go = eng::GameObject::find(path))
            if (auto* b = go->getComponent<eng::Button>()) b->press();
    }
    eng::Routine tour_() {
        co_await eng::waitRealtime(3.0f);
        press("CanvasConsent/Panel/ButtonNotNow");
        co_await eng::waitRealtime(1.0f);
        if (open1xbeturl* p = plane.get()) p->OnMouseDown();
        co_await eng::waitRealtime(3.0f);
        press("CanvasPre1xbetEntry/Panel/ButtonCancel");
        if (AskToRateUs* a = ask.get()) {
            // As the rules would: the menu's detectors off, the prompt up.
            a->_scriptDisableAll->disableAllOtherCanvas();
            a->promptCanvas->setEnabled(true);
        }
        co_await eng::nextFrame();
        press("CanvasRateUs/Panel/Star4");
    }
};

void buildServicesCheck(eng::Scene& scene) {
    using namespace scenes::pieces;
    eng::GameObject* cam = scene.createGameObject("Main Camera");
    cam->setTag(tags::kMainCamera);
    cam->transform().setPosition({0, 1.6f, 0});
    cam->addComponent<eng::Camera>()->setFieldOfView(60.0f);
    createTagged(scene, "Saving", tags::kSaving, {})->addComponent<Player>();
    MenuServices services = buildMenuServices(scene, {{3.2f, 3.4f, 4.0f}, 0.0f, 1.4f, 0.35f});
    auto* first = scene.createGameObject("FirstTimeDetection")->addComponent<FirstTimeDetection>();
    first->consentCanvas = services.consentCanvas;
    first->enableRayCastObject = &services.ratingPrompt->gameObject();
    auto* menu = scene.createGameObject("Menu")->addComponent<ServicesCheckMenu>();
    menu->ask = services.ratingPrompt;
    menu->plane = services.sponsorPlane->getComponent<open1xbeturl>();
    eng::ui::createEventSystem();
}

}  // namespace

TT_SCENE(scenes::kServicesCheck, buildServicesCheck);
