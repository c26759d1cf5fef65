// "StartMenu_B2": the home menu, the hub every mode is reached from and comes back to.
//
// Recipe: the stadium seen from the stands with the menu camera's idle swing; the profile
// holder; the fade; the home canvas with a button per mode; the settings canvas; the quit
// question on the back key; the opening page with a random loading picture, the intro image of
// the first arrival and the press-anywhere line; the menu sounds; then the menu parts of the
// other modes; one event system.
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "scenes/SceneRegistration.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/LegendsMenuPieces.h"
#include "scenes/pieces/MenuPieces.h"
#include "scenes/pieces/PracticeMenuPieces.h"

namespace {

void buildStartMenu(eng::Scene& scene) {
    using namespace scenes::pieces;
    createCourt(scene);
    HomeMenu menu = createHomeMenu(scene);

    // ---- menu parts of other modes ---------------------------------------------------------
    // Each mode's builder puts its canvas into the scene under the name its home button opens
    // (objects::kLegendsCanvas, kPracticeCanvas, kShopCanvas, kDailyRewardsCanvas,
    // kQuestsCanvas; see scenes/README.md), hidden, and may use `menu` for the fade, the sounds,
    // the back key's home state and the consent placeholder. Call them here, e.g.
    //     createPracticeMenu(scene, menu);
    createLegendsMenu(scene, menu);
    buildLessonMenu(scene);
    buildQuestPanel(scene);
    // ---- end of the menu parts of other modes ----------------------------------------------

    eng::ui::createEventSystem();
}

}  // namespace

TT_SCENE(scenes::kStartMenu, buildStartMenu);
