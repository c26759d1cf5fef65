// The twelve legend scenes, "Stadium_V E7 E" ... "Stadium_V E7 Da Brisko": each is the standard
// match with the legend's differences applied (scene kind, rung, look, entry and cut-scene,
// cheering, fire). What plays differently per legend is read by the behaviours from the scene's
// name and kind, so one builder serves the whole ladder.
#include <string>

#include "assets/Models.h"
#include "game/match/LegendsLadder.h"
#include "scenes/SceneRegistration.h"
#include "scenes/StandardMatchScene.h"
#include "scenes/pieces/LegendPieces.h"

namespace {

const bool kRegistered = [] {
    for (const legends::Rung& rung : legends::ladder())
        eng::SceneRegistry::add(rung.scene, [&rung](eng::Scene& scene) {
            // The six legends keep one look through both rounds.
            scenes::buildStadiumMatch(scene, assets::legendLook(rung.picture), "Legend_" + std::to_string(rung.picture + 1));
            scenes::pieces::createLegendMatch(scene, rung);
        });
    return true;
}();

}  // namespace
