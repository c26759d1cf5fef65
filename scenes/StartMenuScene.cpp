// "StartMenu_B2": the home menu, the hub every mode is reached from and comes back to.
//
// Recipe: the stadium seen from the stands with the menu camera's idle swing; the profile
// holder; the fade; the home canvas with a button per mode; the settings canvas; the quit
// question on the back key; the opening page with a random loading picture, the intro image of
// the first arrival and the press-anywhere line; the menu sounds; then the menu parts of the
// other modes; one event system.
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/camera/DisableCameraRotate.h"
#include "game/camera/PanCamOut_II.h"
#include "game/core/Names.h"
#include "game/profile/FirstTimeDetection.h"
#include "game/ui/BackButtonExitMenu.h"
#include "game/ui/HideUnderOpeningPage.h"
#include "scenes/SceneRegistration.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/LegendsMenuPieces.h"
#include "scenes/pieces/MenuPieces.h"
#include "scenes/pieces/PracticeMenuPieces.h"
#include "scenes/pieces/ServicePieces.h"
#include "scenes/pieces/ShopPieces.h"

namespace {

eng::Button* buttonAt(const eng::Scene& scene, const char* path) {
    eng::GameObject* go = scene.find(path, true);
    eng::Button* b = go ? go->getComponent<eng::Button>() : nullptr;
    if (!b) eng::Log::warning("StartMenu: no button ", path);
    return b;
}

/// The shop moves the main camera, which sits in the turning menu camera holder: the holder
/// stands still while the shop is open. The home page and the menu's own overlays go meanwhile,
/// so a touch on the shelf cannot press what lies under it, and the back key does not ask to quit.
void wireShopButton(eng::Scene& scene, const scenes::pieces::HomeMenu& menu) {
    auto* rotate = menu.camera->transform().parent()->gameObject().getComponent<DisableCameraRotate>();
    std::vector<eng::Ref<eng::Canvas>> overlays;
    for (const char* name : {objects::kHomeMenuButtonCanvas, "FanLetterCanvas", "Canvas1xbetHOME", "CanvasSupport"})
        if (eng::GameObject* go = scene.find(name, true)) overlays.emplace_back(go->getComponent<eng::Canvas>());
    const auto showOverlays = [overlays](bool shown) {
        for (const auto& c : overlays)
            if (eng::Canvas* canvas = c.get()) canvas->setEnabled(shown);
    };
    // The camera comes back to where it stood in the holder when the shop closes.
    struct Pose {
        eng::Vec3 position;
        eng::Quat rotation;
    };
    auto pose = std::make_shared<Pose>();
    const eng::Ref<eng::GameObject> camera = menu.camera;
    if (eng::Button* shop = buttonAt(scene, "ButtonShop")) {
        shop->onClick.addListener([showOverlays, pose, camera] {
            if (eng::GameObject* cam = camera.get()) *pose = {cam->transform().localPosition(), cam->transform().localRotation()};
            showOverlays(false);
            scenes::pieces::openShop();
        });
        shop->onClick.addCall(rotate, "disableCameraRotate");
        shop->onClick.addCall(menu.backKey, "turnHomeStateToFalse");
    }
    if (eng::Button* back = buttonAt(scene, "CanvasRacket/BttnShopReturn")) {
        back->onClick.addListener([showOverlays, pose, camera] {
            if (eng::GameObject* cam = camera.get()) {
                if (auto* panIn = cam->getComponent<PanCamOut_II>()) {
                    panIn->setEnabled(false);
                    panIn->justStarted_Genesis = true;
                }
                cam->transform().setLocalPosition(pose->position);
                cam->transform().setLocalRotation(pose->rotation);
            }
            showOverlays(true);
        });
        back->onClick.addCall(rotate, "enableCameraRotate");
        back->onClick.addCall(menu.backKey, "turnHomeStateToTrue");
    }
}

/// The balances and the fan letter draw above the opening page (they must show over the shop):
/// they wait until the page has gone.
void holdOverlaysUnderOpeningPage(eng::Scene& scene, const scenes::pieces::HomeMenu& menu) {
    auto* hold = menu.loadingCanvas->addComponent<HideUnderOpeningPage>();
    hold->openingPage = menu.loadingCanvas->getComponent<eng::Canvas>();
    for (const char* name : {"BalanceCanvas", "FanLetterCanvas"})
        if (eng::GameObject* go = scene.find(name, true)) hold->overlays.emplace_back(go->getComponent<eng::Canvas>());
}

void buildStartMenu(eng::Scene& scene) {
    using namespace scenes::pieces;
    createCourt(scene);
    HomeMenu menu = createHomeMenu(scene);

    // ---- menu parts of other modes ---------------------------------------------------------
    // Each mode's builder puts its canvas into the scene under the name its home button opens
    // (objects::kLegendsCanvas, kPracticeCanvas, kShopCanvas, kDailyRewardsCanvas,
    // kQuestsCanvas; see scenes/README.md), hidden, and may use `menu` for the fade, the sounds,
    // the back key's home state and its FirstTimeDetection. Call them here, e.g.
    //     createPracticeMenu(scene, menu);
    createMenuEconomy(scene, false, ShopView::Closed);
    createLegendsMenu(scene, menu);
    buildLessonMenu(scene);
    buildQuestPanel(scene);
    MenuServices s = buildMenuServices(scene);
    menu.firstTime->consentCanvas = s.consentCanvas;
    wireShopButton(scene, menu);
    holdOverlaysUnderOpeningPage(scene, menu);
    // ---- end of the menu parts of other modes ----------------------------------------------

    eng::ui::createEventSystem();
}

}  // namespace

TT_SCENE(scenes::kStartMenu, buildStartMenu);
