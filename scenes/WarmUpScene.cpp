// "Stadium_V Zen": the endless warm-up rally against the opponent.
//
// Recipe: the match's court, camera and rally pieces (scene-kind marker: warm-up); the serve
// launchers answer the player's double tap, on a ball that also bends its course
// (`ChangeCourse`); the hit counter with the best rally; the milestone labels; the thermometer
// with its marks, award pop-ups and hint; the top-spin praise; the stroke detector; no match
// manager and no score; the balances, on which the thermometer's awards count up.
#include <string>

#include "engine/physics/ConstantForce.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/match/gameText.h"
#include "game/practice/BallLaunchEmptyA.h"
#include "game/practice/BallLaunchEmptyB.h"
#include "game/practice/ChangeCourse.h"
#include "game/practice/HitCountDisplay.h"
#include "game/practice/LessonNames.h"
#include "game/practice/ThermometerManager.h"
#include "game/practice/Turn10On.h"
#include "game/practice/Turn100.h"
#include "game/practice/Turn20.h"
#include "game/practice/Turn30.h"
#include "game/practice/Turn40.h"
#include "game/practice/Turn50.h"
#include "game/practice/Turn60.h"
#include "game/practice/Turn70.h"
#include "game/practice/Turn80.h"
#include "game/practice/Turn90.h"
#include "game/practice/TurnWowOn.h"
#include "game/ui/ModifyStaticScriptVariable3.h"
#include "scenes/SceneRegistration.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/EconomyPieces.h"
#include "scenes/pieces/PracticePieces.h"
#include "scenes/pieces/PracticeUi.h"
#include "scenes/pieces/RallyPieces.h"
#include "scenes/pieces/StrokePieces.h"
#include "scenes/templates/BallTemplate.h"

namespace {

using namespace scenes::pieces;
namespace sui = scenes::pieces::ui;

/// The rally ball with the warm-up's course changer.
eng::Prefab warmUpBall() {
    eng::Prefab base = scenes::makeBallPrefab();
    return eng::Prefab{base.name, [base](eng::Scene& s) {
                           eng::GameObject* ball = base.build(s);
                           ball->addComponent<eng::ConstantForce>();
                           ball->addComponent<ChangeCourse>();
                           return ball;
                       }};
}

template <class Label> eng::GameObject* milestone(eng::Transform& ui, const char* text, float y) {
    eng::Text* t = sui::text(ui, text, {0, y}, {900, 120}, 90, text, eng::Color::rgb8(255, 220, 90));
    t->raycastTarget = false;
    t->setEnabled(false);
    t->gameObject().addComponent<Label>();
    return &t->gameObject();
}

void createMeters(eng::Scene& scene, eng::Transform& ui) {
    // The counter and the best rally, top left (the balances are top right).
    auto* counter = scene.findWithTag(tags::kHitCountDisplay)->getComponent<HitCountDisplay>();
    sui::fill(ui, "HitPanel", {-420, 460}, {600, 130}, eng::Color::rgb8(20, 40, 80, 200));
    sui::text(ui, "HitCaption", {-560, 505}, {300, 40}, 26, "RALLY");
    counter->_HitCounterText = sui::text(ui, "HitCountText", {-560, 450}, {300, 90}, 70, "0");
    sui::text(ui, "BestCaption", {-280, 505}, {300, 40}, 26, "BEST");
    counter->_HighestText = sui::text(ui, "HighestText", {-280, 450}, {300, 90}, 60, "0");

    milestone<Turn10On>(ui, "10 HITS!", 250);
    milestone<Turn20>(ui, "20 HITS!", 250);
    milestone<Turn30>(ui, "30 HITS!", 250);
    milestone<Turn40>(ui, "40 HITS!", 250);
    milestone<Turn50>(ui, "50 HITS!", 250);
    milestone<Turn60>(ui, "60 HITS!", 250);
    milestone<Turn70>(ui, "70 HITS!", 250);
    milestone<Turn80>(ui, "80 HITS!", 250);
    milestone<Turn90>(ui, "90 HITS!", 250);
    milestone<Turn100>(ui, "100 HITS!", 250);
    eng::Text* wow = sui::text(ui, "WowText", {0, 160}, {700, 100}, 70, "WOW! TOPSPIN!", eng::Color::rgb8(120, 255, 140));
    wow->raycastTarget = false;
    wow->setEnabled(false);
    wow->gameObject().addComponent<TurnWowOn>();

    // The thermometer on the right edge: a tube with five marks, lit from the bottom.
    auto* thermo = scene.createGameObject("Thermometer")->addComponent<ThermometerManager>();
    sui::fill(ui, "Tube", {880, 0}, {50, 560}, eng::Color::rgb8(30, 30, 40, 200));
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Mark" + std::to_string((i + 1) * 10);
        eng::Image* mark = sui::fill(ui, name.c_str(), {880, -230.0f + 115.0f * static_cast<float>(i)}, {44, 100},
                                     eng::Color::rgb8(240, 80 + 35 * i, 40));
        mark->gameObject().setActive(false);
        thermo->items.emplace_back(&mark->gameObject());
        sui::text(ui, ("MarkText" + std::to_string(i)).c_str(), {820, -230.0f + 115.0f * static_cast<float>(i)}, {80, 40}, 28,
                  std::to_string((i + 1) * 10));
    }
    auto popUp = [&](const char* name, const char* words, eng::Color colour, eng::Vec2 at = {560, 330}) {
        eng::Text* t = sui::text(ui, name, at, {720, 80}, 50, words, colour);
        t->gameObject().setActive(false);
        return eng::Ref<eng::GameObject>(&t->gameObject());
    };
    thermo->itemsB = {popUp("CashPopUp", "+500 CASH", eng::Color::rgb8(120, 255, 140)),
                      popUp("CookiesPopUp", "+5 COOKIES", eng::Color::rgb8(255, 200, 120)), nullptr, nullptr,
                      popUp("ThirtyPopUp", "ON FIRE!", eng::Color::rgb8(255, 150, 60))};
    thermo->itemsC = {popUp("TenBanner", "KEEP IT GOING!", eng::Color::white(), {-420, 330})};
    thermo->itemsD = {popUp("Hint", "Rally 10 hits for 500 cash!", eng::Color::white(), {-420, 330})};
    thermo->itemsE = {thermo->itemsB[4]};
}

/// The first 30 s: the instructions (the tips button can hide them), then the tips come on.
void createInstructions(eng::Transform& ui) {
    eng::GameObject* canvas = &sui::canvas("GameTextCanvas", 21)->gameObject();
    canvas->setTag(tags::kGameTextCanvas);
    eng::Text* instructions = sui::text(canvas->transform(), "Instructions", {0, -470}, {1500, 70}, 40,
                                        "Keep the rally going: swipe up through the ball. 10 hits pay 500 cash!");
    instructions->gameObject().setTag(tags::kInstructions);
    auto* texts = canvas->addComponent<gameText>();
    texts->instructions = &instructions->gameObject();
    createTipsButton(ui, 3);
    createTouchReminder(ui);
}

void buildWarmUp(eng::Scene& scene) {
    createCourt(scene);
    createMatchCamera(scene);
    createSceneKindMarker(scene)->Zen_Scene = true;
    scene.createGameObject("StaticScriptMarker")->addComponent<ModifyStaticScriptVariable3>();  // home from the warm-up
    createDepthMarkers(scene);
    createRallyManagers(scene);
    createAimPointsAndServeCubes(scene);
    createOpponent(scene);  // before the paddle, whose hit triggers hold the return plane
    createPlayerPaddle(scene);
    createPracticePause(scene, {0, 470}, false);  // between the rally counter and the balances
    createServeLaunchers(scene);
    eng::GameObject* launchers = scene.find(objects::kBallLaunchEmpty);
    const eng::Prefab ball = warmUpBall();
    launchers->getComponent<BallLaunchEmptyA>()->PingPongPrefab = ball;
    launchers->getComponent<BallLaunchEmptyB>()->PingPongPrefab = ball;
    createPracticeCamera(scene, true);
    eng::Canvas* hud = sui::canvas("WarmUpCanvas", 20);
    createMeters(scene, hud->gameObject().transform());
    createStrokeDetector(scene, hud->gameObject().transform(), eng::Color::rgb8(255, 220, 90));
    createInstructions(hud->gameObject().transform());
    createBalanceBar(scene);  // the thermometer's awards count up on it
    createStadiumSound(scene, StadiumMusic::WarmUp);
    eng::ui::createEventSystem();
}

}  // namespace

TT_SCENE(scenes::kWarmUp, buildWarmUp);
