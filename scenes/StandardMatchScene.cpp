// "Stadium_V C7 B": the standard match against the regular opponent.
//
// Recipe: the stadium court and the match camera; the scene-kind marker (a career match); the
// depth markers; the managers the rally finds by tag; the score board; aim points and serve
// cubes; the opponent with its return plane and its playing figure; the player's paddle with
// its blocks and maneuver plane; the serve launchers; the match flow (manager, ready button,
// camera descent and zoom, result panels, control modes, stroke labels); the swipe bar, camera
// moves, pan buttons and touch reminder; the words, plates and layout the player sees (the
// ready prompt after the countdown); the ads manager and message board; one event system for
// the buttons.
#include "engine/ui/Ui.h"
#include "game/core/Ball_Checker_If_Null.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "scenes/SceneRegistration.h"
#include "scenes/StandardMatchScene.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/MatchControlsPieces.h"
#include "scenes/pieces/MatchPieces.h"
#include "scenes/pieces/MatchPresentation.h"
#include "scenes/pieces/OpponentFigurePieces.h"
#include "scenes/pieces/PausePieces.h"
#include "scenes/pieces/RallyPieces.h"
#include "scenes/pieces/ServicePieces.h"

namespace scenes {

void buildStadiumMatch(eng::Scene& scene, const assets::FigureLook& look, const std::string& lookName) {
    using namespace scenes::pieces;
    createCourt(scene);
    createMatchCamera(scene);
    createSceneKindMarker(scene)->Career_Scene = true;
    createDepthMarkers(scene);
    createRallyManagers(scene);
    eng::GameObject* board = createScoreBoard(scene);
    createAimPointsAndServeCubes(scene);
    createOpponent(scene);  // before the paddle, whose hit triggers hold the return plane
    createOpponentFigure(scene, look, lookName);
    createPlayerPaddle(scene);
    createServeLaunchers(scene);
    createMatchFlow(scene, *board);
    createMatchControls(scene, *board);
    // Before the presentation, which lays out and words every canvas of the match.
    createPauseMenu(scene);
    createMatchPresentation(scene);
    createMatchServices(scene);
    eng::ui::createEventSystem();
}

void buildStandardMatch(eng::Scene& scene) {
    buildStadiumMatch(scene, assets::defaultOpponentLook(), "Default");
    // The legend matches bring their own crowd in after the entry card.
    pieces::createStadiumSound(scene, pieces::StadiumMusic::Match);
}

}  // namespace scenes

TT_SCENE(scenes::kStandardMatch, scenes::buildStandardMatch);
