#include "scenes/pieces/LegendPieces.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/camera/CamEntryCutScene.h"
#include "game/camera/CameraAnimations.h"
#include "game/camera/InitialCameraManager.h"
#include "game/camera/Skip_Cut_Scene.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/match/GameText_II_Chanting.h"
#include "game/match/LegendsLevel.h"
#include "game/match/PlayFireSound.h"
#include "game/match/Scoring.h"
#include "game/match/ScoringAI.h"
#include "game/match/ShowfireLegends.h"
#include "game/match/StartCountdownGate.h"
#include "game/match/TouchVictoryWords.h"
#include "game/match/loadDelayLegends.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/opponent/LegendFlags.h"
#include "game/opponent/OpponentFigure.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/practice/Empty_Start_Prac_Manager.h"
#include "game/practice/HitCountDisplay.h"
#include "game/ui/startuptimer.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/PracticeUi.h"
#include "scenes/pieces/UiBuilders.h"
#include "scenes/pieces/UiElements.h"

namespace scenes::pieces {

namespace {

/// The scene kind, the rung the unlock rule reads, and the name in the report.
void markLegendScene(eng::Scene& scene, const legends::Rung& rung) {
    What_Scene_Is_This* kind = scene.findWithTag(tags::kWhatScene)->getComponent<What_Scene_Is_This>();
    kind->Career_Scene = false;
    kind->Legends_Scene = true;
    kind->Legends_Scene_Easy = rung.easy;
    auto* level = createTagged(scene, "LegendsLevel", tags::kLegendsLevel, {})->addComponent<LegendsLevel>();
    level->legendsLevel = rung.OppoNo;
    scene.findWithTag(tags::kVictory)->getComponent<TouchVictoryWords>()->_legendsLevelScript = level;
}

/// The legend's name over the opponent's score; the figure swings on the side its paddle's
/// pose rule turns to.
void dressOpponent(eng::Scene& scene, const legends::Rung& rung) {
    if (eng::GameObject* name = scene.find("AIName")) name->getComponent<eng::Text>()->setText(rung.name);
    const LegendFlags poseFlags = LegendFlags::fromScene(rung.scene, false);
    if (poseFlags.Oken || poseFlags.Grolt || poseFlags.Vorn || poseFlags.Lustro || poseFlags.Brisko)
        scene.findWithTag(tags::kBatAI)->getComponent<OpponentFigure>()->forehandBelowX = BatFollowsBall::poseSwitchX(poseFlags);
}

/// Three labels that rise on the player's point, the opponent's point and a 15-hit rally.
void createCheering(eng::Scene& scene, eng::Transform& ui) {
    auto* chant = scene.createGameObject("GameText_II_Chanting")->addComponent<GameText_II_Chanting>();
    auto label = [&](const char* name, eng::Vec2 at, const char* words, eng::Color colour) {
        eng::Text* t = text(ui, name, at, {700, 110}, 70, words);
        t->color = colour;
        t->raycastTarget = false;
        t->gameObject().addComponent<eng::Animator>()->setController(CameraAnimations::cheerLabel());
        t->gameObject().setActive(false);
        return &t->gameObject();
    };
    chant->Good_Label = label("CheerGood", {-520, 250}, "Good!", eng::Color::rgb8(120, 230, 140));
    chant->Lost_Labal = label("CheerKeepTrying", {520, 250}, "Keep trying!", eng::Color::rgb8(255, 150, 120));
    chant->HangInThere_Label = label("CheerHangInThere", {0, 330}, "Hang in there!", eng::Color::rgb8(255, 220, 90));
    scene.findWithTag(tags::kMyScoreText)->getComponent<Scoring>()->_GameText_II_Chanting = chant;
    scene.findWithTag(tags::kAIScoreText)->getComponent<ScoringAI>()->_GameText_II_Chanting = chant;
    scene.findWithTag(tags::kHitCountDisplay)->getComponent<HitCountDisplay>()->gameText_II_Chanting = chant;
}

/// The fire badge beside the hit counter, shown from the ninth hit of a rally, with its roar.
/// Left of the count, which it must not hide, and clear of the pause button on its right.
void createFire(eng::Scene& scene) {
    eng::GameObject* canvas = eng::ui::createCanvas("CanvasEffects Legends", 11);
    eng::Image* fire = image(canvas->transform(), "Fire", {-300, 450}, {160, 160}, "Sprites/Image_Fire_ Loop_00000");
    fire->raycastTarget = false;
    fire->setEnabled(false);
    auto* show = canvas->addComponent<ShowfireLegends>();
    show->Video1 = fire;
    show->hitsScript = scene.findWithTag(tags::kHitCountDisplay)->getComponent<HitCountDisplay>();
    auto* roar = fire->gameObject().addComponent<eng::AudioSource>();
    roar->setClip(eng::Resources::loadShared<eng::AudioClip>("Sounds/FireWhoosh"));
    roar->setLoop(true);
    roar->setPlayOnAwake(false);
    auto* sound = fire->gameObject().addComponent<PlayFireSound>();
    sound->FireAS = roar;
    sound->FireImage = fire;
}


/// The second camera's fly-past with the versus picture, the flags and the skip button; the
/// main camera waits (inactive) until the cut-scene hands over.
eng::GameObject* createCutScene(eng::Scene& scene, const legends::Rung& rung, eng::GameObject* mainCam) {
    eng::GameObject* canvas = eng::ui::createCanvas("CanvasCutScene", 25);
    eng::Transform& ui = canvas->transform();

    // Tall enough for the legend's name under the picture.
    eng::GameObject* vs = eng::ui::createElement("VSImage", ui, {0, -300}, {1300, 400});
    image(vs->transform(), "Plate", {}, {1300, 400}, "Sprites/Panel", eng::Color::rgb8(10, 14, 30, 210));
    text(vs->transform(), "You", {-420, 0}, {400, 140}, 90, "YOU");
    text(vs->transform(), "VS", {0, 0}, {200, 160}, 120, "VS")->color = eng::Color::rgb8(255, 210, 60);
    image(vs->transform(), "Portrait", {300, 0}, {240, 240}, legendPortrait(rung.picture).c_str());
    text(vs->transform(), "Name", {300, -150}, {600, 70}, 48, rung.name);

    // Below the pause button and the serve indicator.
    eng::GameObject* flags = eng::ui::createElement("Flags", ui, {0, 300}, {1200, 200});
    image(flags->transform(), "FlagYou", {-420, 0}, {360, 180}, "Sprites/Panel", eng::Color::rgb8(40, 110, 200));
    image(flags->transform(), "FlagLegend", {420, 0}, {360, 180}, "Sprites/Panel", eng::Color::rgb8(200, 60, 60));
    text(flags->transform(), "FlagYouText", {-420, 0}, {360, 180}, 60, "YOU");
    text(flags->transform(), "FlagLegendText", {420, 0}, {360, 180}, 44, rung.name);
    flags->setActive(false);

    eng::Button* skip = captionButton(ui, "SkipButton", {780, -440}, {280, 110}, "Skip", "Sprites/Button_Grey");

    eng::GameObject* second = scene.createGameObject(objects::kLegendCutSceneCamera);
    auto* cam = second->addComponent<eng::Camera>();
    cam->setFieldOfView(55.0f);
    cam->setNearClipPlane(0.05f);
    cam->setFarClipPlane(120.0f);
    second->addComponent<eng::AudioListener>();
    auto* cut = second->addComponent<CamEntryCutScene>();
    cut->_mainCam = mainCam;
    cut->_VSimage = vs;
    cut->_Flags = flags;
    cut->_LiveCanvas = scene.find("Live");
    cut->_leftScore = scene.find("MyScorePanel");
    cut->_rightScore = scene.find("AIScorePanel");
    cut->_hitCounts = scene.find("HitCountText");
    cut->_swipe_Bar = scene.find("SwipeBar");
    cut->_swipe_Handle = scene.find("SwipeBarHandle");
    cut->_skip_Button = &skip->gameObject();
    cut->_InputControls4StadiumV = scene.findWithTag(tags::kPlayerBatHolder)->getComponent<InputControls4StadiumV>();
    if (eng::GameObject* bar = scene.find("ManeuverCanvas")) cut->_TouchScreen_Script = bar->getComponent<TouchScreen>();
    second->setActive(false);

    auto* skipper = skip->gameObject().addComponent<Skip_Cut_Scene>();
    skipper->_SecCam = second;
    skipper->_mainCam = mainCam;
    skipper->_Flags = flags;
    skip->onClick.addCall(skipper, "skip_Cut_Scene");
    // The skip itself leaves the versus picture and its own button up; the match has no use for them.
    eng::GameObject* skipObject = &skip->gameObject();
    skip->onClick.addListener([vs, skipObject] {
        vs->setActive(false);
        skipObject->setActive(false);
    });

    // The overlays the cut-scene hides come back with the score panels when the descent arrives;
    // so do the boards' labels, game balls and serve indicator, which would float over the
    // fly-past without their boards (and name the two sides twice beside the flags).
    if (auto* timer = scene.findObjectOfType<startuptimer>()) {
        for (eng::GameObject* overlay : {cut->_hitCounts.get(), cut->_swipe_Bar.get(), cut->_swipe_Handle.get()})
            if (overlay) timer->_UIitems.emplace_back(overlay);
        eng::Transform& board = scene.findWithTag(tags::kMyScoreText)->transform().root();
        for (eng::Transform* child : board.children()) {
            const std::string& name = child->gameObject().name();
            if (name == "MyName" || name == "AIName" || name == "HitCountLabel" || name == "ServeIndicator" || name == "GameBall") {
                child->gameObject().setActive(false);
                timer->_UIitems.emplace_back(&child->gameObject());
            }
        }
    }
    mainCam->setActive(false);
    return second;
}

/// What the player sees first: the legend's card over a view of the stadium, and the start
/// button that opens the cut-scene a second later.
void createEntry(eng::Scene& scene, const legends::Rung& rung, eng::GameObject& mainCam, eng::GameObject& cutSceneCamera) {
    eng::GameObject* view = scene.createGameObject("EntryCamera");
    view->transform().setPosition({3.4f, 2.6f, -3.4f});
    view->transform().lookAt(eng::Vec3{0.0f, 0.9f, 0.6f});
    auto* cam = view->addComponent<eng::Camera>();
    cam->setFieldOfView(50.0f);
    cam->setNearClipPlane(0.05f);
    cam->setFarClipPlane(120.0f);
    view->addComponent<eng::AudioListener>();

    eng::GameObject* canvas = eng::ui::createCanvas(objects::kLegendEntryCanvas, 30);
    eng::Transform& ui = canvas->transform();
    // Opaque and over the whole screen, however wide, so neither the stadium nor the cut-scene's
    // versus picture waiting underneath shows.
    uib::fullScreen(ui, "Backdrop", "Sprites/White", eng::Color::rgb8(8, 12, 26));
    image(ui, "Card", {0, 40}, {1100, 760}, "Sprites/Panel", eng::Color::rgb8(30, 40, 70, 240));
    text(ui, "Rung", {0, 360}, {1000, 70}, 44,
         std::string(rung.easy ? "Legends ladder - round one - " : "Legends ladder - round two - ") + std::to_string(rung.OppoNo) + " of 12");
    image(ui, "Portrait", {-300, 90}, {360, 360}, legendPortrait(rung.picture).c_str());
    text(ui, "Name", {200, 200}, {560, 110}, 72, rung.name);
    eng::Text* about = text(ui, "Description", {200, 30}, {560, 260}, 36, rung.description);
    about->alignment = eng::TextAnchor::MiddleLeft;
    eng::Button* start = captionButton(ui, objects::kLegendEntryStart, {0, -230}, {480, 140}, "Play", "Sprites/Button_Green");

    auto* delay = view->addComponent<loadDelayLegends>();
    delay->ThisCanvas = canvas;
    // Black blinks over the cut from the card's view to the cut-scene's camera.
    delay->FadeAnimator = ui::blackBlink();
    // The stadium comes to life when the card goes: the same crowd and music as the standard match.
    auto* sounds = scene.createGameObject("Empty_Sound_Manager");
    addStadiumSound(*sounds, StadiumMusic::Match);
    sounds->setActive(false);
    delay->Empty_Sound_Manager = sounds;
    auto* cams = view->addComponent<InitialCameraManager>();
    cams->_mainCam = &mainCam;
    cams->_secondaryCam = &cutSceneCamera;
    delay->_initialCamManScript = cams;
    start->onClick.addCall(delay, "thisCanvasOff");
    // One press only: the button goes with its canvas a second later.
    start->onClick.addListener([start] { start->setInteractable(false); });
}

}  // namespace

std::string legendPortrait(int picture) { return "Sprites/Legend_0" + std::to_string(picture + 1); }

void createLegendMatch(eng::Scene& scene, const legends::Rung& rung) {
    markLegendScene(scene, rung);
    dressOpponent(scene, rung);
    eng::Transform& ui = scene.findWithTag(tags::kMyScoreText)->transform().root();
    createCheering(scene, ui);
    createFire(scene);

    // No start banner here: the entry card and the cut-scene open the match, and the
    // opponent's serve launchers and the ready prompt wait only for the match manager.
    scene.findObjectOfType<Empty_Start_Prac_Manager>()->setEnabled(false);
    scene.findObjectOfType<StartCountdownGate>()->setEnabled(false);
    // Its slide never runs here, and where it waits it would hang in at the left edge all match.
    scene.find("StartBanner")->setActive(false);
    scene.find(objects::kBallLaunchEmpty, true)->setActive(true);

    eng::GameObject* mainCam = scene.findWithTag(tags::kMainCamera);
    eng::GameObject* cutSceneCamera = createCutScene(scene, rung, mainCam);
    createEntry(scene, rung, *mainCam, *cutSceneCamera);
}

}  // namespace scenes::pieces
