// Fixture scenes of the economy: the home menu's shop and reward calendar on their own, in the
// stadium, so each view can be opened, played and pictured without the rest of the menu.
//
// Recipe: the stadium court and the main camera; the scene-kind marker (the shop: the try-out
// rally runs the stroke detection and the third-collision assist); the managers the rally finds
// by tag (with the profile); aim points; the player's paddle; the opponent, who returns the
// try-out's balls; the balance bar; the server clock;
// the calendar (with the fan letter beside it); the shop in the named view; one event system.
#include "engine/ui/Ui.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/profile/EconomyNames.h"
#include "scenes/SceneRegistration.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/EconomyPieces.h"
#include "scenes/pieces/RallyPieces.h"
#include "scenes/pieces/ShopPieces.h"

namespace {

void buildEconomyFixture(eng::Scene& scene, scenes::pieces::ShopView view, bool calendarShown) {
    using namespace scenes::pieces;
    createCourt(scene);
    createMatchCamera(scene);
    createSceneKindMarker(scene)->Shop_Scene = true;
    createDepthMarkers(scene);
    createRallyManagers(scene);
    createAimPointsAndServeCubes(scene);
    createPlayerPaddle(scene);
    createOpponent(scene);
    createBalanceBar(scene);
    createServerClock(scene);
    createDailyRewardCalendar(scene, calendarShown);
    if (calendarShown) createFanLetter(scene);
    buildShop(scene, view);
    eng::ui::createEventSystem();
}

}  // namespace

TT_SCENE(scenes::kFixtureShopList, [](eng::Scene& s) { buildEconomyFixture(s, scenes::pieces::ShopView::List, false); });
TT_SCENE(scenes::kFixtureShopShelf, [](eng::Scene& s) { buildEconomyFixture(s, scenes::pieces::ShopView::Shelf, false); });
TT_SCENE(scenes::kFixtureShopTryOut, [](eng::Scene& s) { buildEconomyFixture(s, scenes::pieces::ShopView::TryOut, false); });
TT_SCENE(scenes::kFixtureCalendar, [](eng::Scene& s) { buildEconomyFixture(s, scenes::pieces::ShopView::Closed, true); });
