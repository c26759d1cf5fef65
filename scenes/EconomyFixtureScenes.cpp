// Fixture scenes of the economy: the home menu's shop and reward calendar on their own, in the
// stadium, so each view can be opened, played and pictured without the rest of the menu.
//
// Recipe: the stadium court and the main camera; what the home menu has of the economy (the
// scene-kind marker of the shop, so the try-out rally runs the stroke detection and the
// third-collision assist; the rally's managers with the profile; aim points; the player's
// paddle; the opponent, who returns the try-out's balls; the balance bar; the server clock; the
// calendar; the fan letter; the shop in the named view); one event system.
#include "engine/ui/Ui.h"
#include "game/profile/EconomyNames.h"
#include "scenes/SceneRegistration.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/ShopPieces.h"

namespace {

void buildEconomyFixture(eng::Scene& scene, scenes::pieces::ShopView view, bool calendarShown) {
    using namespace scenes::pieces;
    createCourt(scene);
    createMatchCamera(scene);
    createMenuEconomy(scene, calendarShown, view);
    eng::ui::createEventSystem();
}

}  // namespace

TT_SCENE(scenes::kFixtureShopList, [](eng::Scene& s) { buildEconomyFixture(s, scenes::pieces::ShopView::List, false); });
TT_SCENE(scenes::kFixtureShopShelf, [](eng::Scene& s) { buildEconomyFixture(s, scenes::pieces::ShopView::Shelf, false); });
TT_SCENE(scenes::kFixtureShopTryOut, [](eng::Scene& s) { buildEconomyFixture(s, scenes::pieces::ShopView::TryOut, false); });
TT_SCENE(scenes::kFixtureCalendar, [](eng::Scene& s) { buildEconomyFixture(s, scenes::pieces::ShopView::Closed, true); });
