// The twelve legend scenes, "Stadium_V E7 E" ... "Stadium_V E7 Da Brisko": each is the standard
// match with the legend's differences applied (scene kind, rung, look, entry and cut-scene,
// cheering, fire). What plays differently per legend is read by the behaviours from the scene's
// name and kind, so one builder serves the whole ladder.
#include "game/match/LegendsLadder.h"
#include "scenes/SceneRegistration.h"
#include "scenes/StandardMatchScene.h"
#include "scenes/pieces/LegendPieces.h"

namespace {

const bool kRegistered = [] {
    for (const legends::Rung& rung : legends::ladder())
        eng::SceneRegistry::add(rung.scene, [&rung](eng::Scene& scene) {
            scenes::buildStandardMatch(scene);
            scenes::pieces::createLegendMatch(scene, rung);
        });
    return true;
}();

}  // namespace
