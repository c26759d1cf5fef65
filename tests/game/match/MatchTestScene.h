/*
 * Builds a small match scene in code and gives tests short helpers to set scores, press the ready
 * button and let time pass. SetUp installs the local advertisement service, and build() then
 * creates the objects, links them to the manager and runs the first frame. A test calls build()
 * itself, after any settings that the manager must find at its start. After engine->resetScene the
 * pointers kept here belong to the old scene, so build() has to run again before they are used.
 * The serve launchers and the advertisement object merely count the calls they receive, which lets
 * tests check the manager's decisions without a ball in play.
 */
#pragma once
// A match without a rally: score displays, the total checker, the manager with stand-in serve
// launchers, the ready button, the camera objects, the serve indicator and the result words.
#include <memory>

#include "../profile/ProfileTestEngine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/AdMediation.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/AutoCam.h"
#include "game/core/Names.h"
#include "game/match/Play_Out_Manager.h"
#include "game/match/Readied.h"
#include "game/match/Scoring.h"
#include "game/match/ScoringAI.h"
#include "game/match/Total_Score_Check.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/practice/BallLaunchEmptyMeC.h"

/// Counts the calls of one named operation.
class OpCount : public eng::Behaviour {
public:
    int calls = 0;
    // The operation's argument is ignored, so the count rises by one per call whatever value was
    // passed.
    explicit OpCount(const char* op) { addOp(op, [this](const eng::Value&) { ++calls; }); }
};

class MatchFixture : public ProfileTestEngine {
protected:
    // The two anchors differ in x alone, so a change of server moves the indicator 1300 units
    // sideways.
    static constexpr eng::Vec3 kLeftAnchor{300.0f, 1000.0f, 0.0f};
    static constexpr eng::Vec3 kRightAnchor{1600.0f, 1000.0f, 0.0f};

    void SetUp() override {
        ProfileTestEngine::SetUp();
        auto sdk = std::make_unique<eng::LocalAdMediation>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
        // The installed service is the owner; ads just gives the tests access to it.
        ads = sdk.get();
        // An advertisement is ready at every request and lasts no time, so it cannot delay the
        // timed checks. A test that needs the opposite sets the readiness again before build().
        ads->setReadiness(eng::AdReadiness::always());
        ads->setShowSeconds(0.0f);
        eng::AdMediation::install(std::move(sdk));
    }

    eng::GameObject* tagged(const char* name, const char* tag) {
        eng::GameObject* go = scene().createGameObject(name);
        go->setTag(tag);
        return go;
    }

    // Creates and links everything between beginBuild and endBuild, then runs one frame, so the
    // manager has all its references before that frame and tests can read its state right after
    // the call.
    void build() {
        scene().beginBuild();
        eng::GameObject* mine = tagged("MyScore", tags::kMyScoreText);
        mine->addComponent<eng::Text>();
        my = mine->addComponent<Scoring>();
        eng::GameObject* theirs = tagged("AIScore", tags::kAIScoreText);
        theirs->addComponent<eng::Text>();
        ai = theirs->addComponent<ScoringAI>();
        auto* check = tagged("Checker", tags::kTotalScoreChecker)->addComponent<Total_Score_Check>();
        check->LeftScore = mine;
        check->RightScore = theirs;

        talk = tagged("Talk", tags::kServiceTalk)->addComponent<eng::Text>();
        eng::GameObject* rdy = tagged("Ready", tags::kBttnRdy);
        readyButton = rdy->addComponent<eng::Button>();
        readied = rdy->addComponent<Readied>();
        // The same route as a real press: the button calls BeReady by name on the Readied
        // component.
        readyButton->onClick.addCall(readied, "BeReady");
        // Counts the advertisements requested by message between games. Those shown through the
        // mediation service during a game are counted by ads->interstitialsShown(), so the two
        // kinds can be told apart.
        adsManager = tagged("Ads", tags::kAdsManager)->addComponent<OpCount>(messages::kPlayInterstitialAd);

        autoCam = tagged("CameraHolder", tags::kCameraHolder)->addComponent<AutoCam>();
        eng::GameObject* holder = tagged("Holder", tags::kPlayerBatHolder);
        input = holder->addComponent<InputControls4StadiumV>();
        input->setEnabled(false);  // only its mode flag is read here
        camera = tagged("MainCamera", tags::kMainCamera)->addComponent<eng::Camera>();
        swipeBar = tagged("Maneuver", tags::kManeuverCanvas)->addComponent<eng::Canvas>();
        // Starts off, so a test can see the manager switch it on.
        swipeBar->setEnabled(false);

        eng::GameObject* launchers = scene().createGameObject(objects::kBallLaunchEmpty);
        serveA = launchers->addComponent<OpCount>(messages::kReadying);
        serveB = scene().createGameObject("BallLaunchEmptyB")->addComponent<OpCount>(messages::kReadying);
        tagged("Checkers", tags::kThirdCollisionChecker);
        meC = scene().createGameObject(objects::kBallLaunchEmptyMe)->addComponent<BallLaunchEmptyMeC>();
        meC->setEnabled(false);  // armed by the manager; the serve itself is not played here

        victory = tagged("Victory", tags::kVictory)->addComponent<eng::Image>();
        victory->setEnabled(false);
        lost = tagged("Lost", tags::kLost)->addComponent<eng::Image>();
        lost->setEnabled(false);

        left = scene().createGameObject("BallLeft");
        left->transform().setPosition(kLeftAnchor);
        right = scene().createGameObject("BallRight");
        right->transform().setPosition(kRightAnchor);
        // Gets no position here; the manager has to place it at the anchor of the first server.
        movable = scene().createGameObject("BallMovable");

        eng::GameObject* managerObject = tagged("PlayOut", tags::kPlayOutManager);
        manager = managerObject->addComponent<Play_Out_Manager>();
        manager->_BallLaunchEmptyA_Script = serveA;
        manager->_BallLaunchEmptyB_Script = serveB;
        manager->_BallLaunchEmptyMeC_Script = meC;
        manager->_InputControls4StadiumV = input;
        manager->Image_Ball_Left = left;
        manager->Image_Ball_Right = right;
        manager->Image_Ball_Movable = movable;
        // The balls share one name and are told apart by index: 0 to 2 show the opponent's games,
        // 3 to 5 the player's. They start black, so a won game shows as a change to the manager's
        // white.
        for (size_t i = 0; i < gameBalls.size(); ++i) {
            gameBalls[i] = scene().createGameObject("GameBall")->addComponent<eng::Image>();
            gameBalls[i]->color = eng::Color::black();
            manager->Image_balls_match_score[i] = gameBalls[i];
        }
        scene().endBuild();
        engine->frame();
    }

    // Both scores are set before the frame runs. With a frame in between, going from 0-0 to 11-9
    // would pass through 11-0, which already ends a game.
    void setScores(int mine, int theirs) {
        my->setScore(mine);
        ai->setScore(theirs);
        engine->frame();
    }
    // Sums both launchers, so a test need not know which of them the manager picks.
    int serves() const { return serveA->calls + serveB->calls; }
    bool armed() const { return meC->detect && meC->launchable; }
    // The player's launcher is disabled in this scene and does not use up its flags, so a test
    // must clear them itself before it checks for a new arming.
    void disarm() { meC->detect = meC->launchable = false; }
    // The frame after the press lets the manager act on it before the test looks at the result.
    void press() {
        readyButton->press();
        engine->frame();
    }
    void runSeconds(double s) { engine->runSeconds(s); }

    // None of these pointers owns its object. Apart from ads, they are null until build() fills
    // them.
    eng::LocalAdMediation* ads = nullptr;
    Scoring* my = nullptr;
    ScoringAI* ai = nullptr;
    eng::Text* talk = nullptr;
    eng::Button* readyButton = nullptr;
    Readied* readied = nullptr;
    OpCount* adsManager = nullptr;
    AutoCam* autoCam = nullptr;
    InputControls4StadiumV* input = nullptr;
    eng::Camera* camera = nullptr;
    eng::Canvas* swipeBar = nullptr;
    OpCount *serveA = nullptr, *serveB = nullptr;
    BallLaunchEmptyMeC* meC = nullptr;
    eng::Image *victory = nullptr, *lost = nullptr;
    eng::GameObject *left = nullptr, *right = nullptr, *movable = nullptr;
    std::array<eng::Image*, 6> gameBalls{};
    Play_Out_Manager* manager = nullptr;
};
