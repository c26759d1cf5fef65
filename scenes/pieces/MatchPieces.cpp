#include "scenes/pieces/MatchPieces.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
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
#include "game/camera/AutoCam.h"
#include "game/camera/CameraAnimations.h"
#include "game/camera/PanCamOut_III.h"
#include "game/core/Ball_Checker_If_Null.h"
#include "game/core/Names.h"
#include "game/match/EndScore.h"
#include "game/match/Play_Out_Manager.h"
#include "game/match/Readied.h"
#include "game/match/TouchLostWords.h"
#include "game/match/TouchVictoryWords.h"
#include "game/match/Total_Score_Check.h"
#include "game/match/gameText.h"
#include "game/player/BtnAuto.h"
#include "game/player/BtnSemiAuto.h"
#include "game/player/ControlsToAuto.h"
#include "game/player/ControlsToMannual.h"
#include "game/player/ControlsToSemiAuto.h"
#include "game/player/CtrlsBttnColourChange.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/player/LoadOutSpeedSettings.h"
#include "game/player/ReadControlsSettings.h"
#include "game/player/btnManual.h"
#include "game/player/freeze.h"
#include "game/practice/BallLaunchEmptyA.h"
#include "game/practice/BallLaunchEmptyB.h"
#include "game/practice/BallLaunchEmptyMeC.h"
#include "game/practice/Empty_Start_Prac_Manager.h"
#include "game/profile/Player.h"
#include "game/ui/TextFollowsImage.h"
#include "game/ui/ModifyStaticScriptVariable2.h"
#include "game/ui/SceneChange.h"
#include "game/ui/startuptimer.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/MatchExtras.h"
#include "scenes/pieces/PracticeUi.h"
#include "scenes/pieces/StrokePieces.h"
#include "scenes/pieces/UiBuilders.h"
#include "scenes/pieces/UiElements.h"

namespace scenes::pieces {

namespace {

/// Layout units of the 1920x1080 reference.
constexpr eng::Vec2 kReadyPromptAt{0, -160};

using ui::button;

/// Result words: the manager shows them by enabling their image, so the words follow it.
eng::Image* resultWords(eng::Transform& canvas, const char* name, const char* tag, const char* sprite, const char* words) {
    eng::Image* img = image(canvas, name, {0, 120}, {900, 220}, sprite);
    img->gameObject().setTag(tag);
    eng::Text* caption = text(img->transform(), "Text", {}, {900, 220}, 120, words);
    caption->gameObject().addComponent<TextFollowsImage>()->image = img;
    img->setEnabled(false);
    return img;
}

/// A full-screen result panel with its words, the result line and the way home.
eng::GameObject* resultPanel(eng::Transform& canvas, const char* name, const std::string& title, eng::Color tint) {
    // A plain fill over the whole screen, whatever its shape: the panel sprite's rounded frame
    // would leave the court showing in the corners.
    eng::Image* bg = uib::fullScreen(canvas, name, nullptr, tint);
    text(bg->transform(), "Title", {0, 260}, {1200, 160}, 110, title);
    eng::Text* line = text(bg->transform(), "EndScoreText", {0, 60}, {1600, 120}, 56, "");
    line->gameObject().addComponent<EndScore>()->endScoreText = line;
    eng::Button* home = button(bg->transform(), "BttnHome", {0, -220}, {420, 130}, "Home", "Sprites/Button_Blue");
    auto* change = home->gameObject().addComponent<SceneChange>();
    change->screenName = scenes::kStartMenu;
    home->onClick.addCall(change, "LoadScene");
    bg->gameObject().setActive(false);
    return &bg->gameObject();
}

constexpr int kResultCanvasOrder = 26;

}  // namespace

void createMatchFlow(eng::Scene& scene, eng::GameObject& scoreCanvas) {
    eng::Transform& ui = scoreCanvas.transform();
    eng::GameObject* holder = scene.findWithTag(tags::kPlayerBatHolder);
    auto* input = holder->getComponent<InputControls4StadiumV>();
    eng::GameObject* cameraHolder = scene.findWithTag(tags::kCameraHolder);
    eng::GameObject* mainCam = scene.findWithTag(tags::kMainCamera);
    eng::GameObject* launchers = scene.find(objects::kBallLaunchEmpty);
    eng::GameObject* myScore = scene.findWithTag(tags::kMyScoreText);
    eng::GameObject* aiScore = scene.findWithTag(tags::kAIScoreText);

    // The match camera turns towards the expected landing side and descends at the start; the
    // match and the paddle wait for the descent to arrive.
    auto* autoCam = cameraHolder->addComponent<AutoCam>();
    if (eng::GameObject* nullManager = scene.findWithTag(tags::kBallNullManager))
        nullManager->getComponent<Ball_Checker_If_Null>()->_AutoCam = autoCam;
    auto* camAnim = mainCam->addComponent<eng::Animator>();
    camAnim->setController(CameraAnimations::mainCameraZoom());
    camAnim->setEnabled(false);

    eng::GameObject* managerObject = createTagged(scene, "PlayOutManager", tags::kPlayOutManager, {});
    auto* manager = managerObject->addComponent<Play_Out_Manager>();
    manager->setEnabled(false);
    input->setEnabled(false);

    // Service line and the ready button with its prompt.
    eng::Text* service = text(ui, "Service_Talk", {0, -300}, {1400, 90}, 44, "");
    service->gameObject().setTag(tags::kServiceTalk);
    // "Tap screen": the button is a clear full-screen tap area under the later overlays (the
    // result panels stay on top of it); the animated prompt is what the player sees, so nothing
    // is left covering the paddle while the button is off during a rally. Touches over it still
    // reach the game.
    eng::Image* readyArea = image(ui, tags::kBttnRdy, {}, {1920, 1080}, "Sprites/Button_Green", eng::Color::clear());
    auto* ready = readyArea->gameObject().addComponent<eng::Button>();
    ready->gameObject().setTag(tags::kBttnRdy);
    auto* readied = ready->gameObject().addComponent<Readied>();
    readied->playOutManager_Script = manager;
    ready->onClick.addCall(readied, "BeReady");
    ready->setEnabled(false);
    // Drawn over the tap area but letting the taps through to it.
    eng::Image* readyImage = image(ui, "ReadyImage", kReadyPromptAt, {520, 120}, "Sprites/Button_Orange");
    readyImage->raycastTarget = false;
    auto* readyImageAnim = readyImage->gameObject().addComponent<eng::Animator>();
    readyImageAnim->setController(CameraAnimations::readyImage());
    eng::Text* readyText = text(ui, "ReadyText", kReadyPromptAt, {520, 120}, 50, "Tap Ready");
    readyText->raycastTarget = false;
    auto* readyTextAnim = readyText->gameObject().addComponent<eng::Animator>();
    readyTextAnim->setController(CameraAnimations::readyText());

    // The serve indicator glides between the two score panels; game balls count games won.
    eng::Image* left = image(ui, "ServeAnchorLeft", {-560, 470}, {56, 56}, "Sprites/ServeIndicator", eng::Color::clear());
    eng::Image* right = image(ui, "ServeAnchorRight", {560, 470}, {56, 56}, "Sprites/ServeIndicator", eng::Color::clear());
    eng::Image* movable = image(ui, "ServeIndicator", {560, 470}, {56, 56}, "Sprites/ServeIndicator");
    manager->Image_Ball_Left = &left->gameObject();
    manager->Image_Ball_Right = &right->gameObject();
    manager->Image_Ball_Movable = &movable->gameObject();
    for (int i = 0; i < 6; ++i) {
        // 0..2 the opponent's games (right), 3..5 the player's (left).
        const float x = i < 3 ? 700.0f + 50.0f * static_cast<float>(i) : -700.0f - 50.0f * static_cast<float>(i - 3);
        manager->Image_balls_match_score[static_cast<size_t>(i)] =
            image(ui, "GameBall", {x, 360}, {40, 40}, "Sprites/GameBall_Filled", manager->_greyBall);
    }

    // Result words and panels, over every playing control (the swipe bar, the hit counter, the
    // pause button) and under the pause menu and the statistics page.
    eng::Transform& results = eng::ui::createCanvas("ResultCanvas", kResultCanvasOrder)->transform();
    eng::GameObject* victoryPanel = resultPanel(results, "Panel_Victory", "VICTORY", eng::Color::rgb8(20, 90, 40, 235));
    eng::GameObject* lostPanel = resultPanel(results, "Panel_Lost", "DEFEAT", eng::Color::rgb8(90, 20, 20, 235));
    eng::Image* victoryWords = resultWords(results, "VictoryWords", tags::kVictory, "Sprites/Button_Yellow", "YOU WIN!");
    auto* vw = victoryWords->gameObject().addComponent<TouchVictoryWords>();
    vw->panelVictory = victoryPanel;
    vw->_playerScript = scene.findWithTag(tags::kSaving)->getComponent<Player>();
    eng::Image* lostWords = resultWords(results, "LostWords", tags::kLost, "Sprites/Button_Red", "YOU LOSE");
    lostWords->gameObject().addComponent<TouchLostWords>()->panelLost = lostPanel;

    // In a match the manager calls the serves; taps must not serve for the opponent out of turn.
    launchers->getComponent<BallLaunchEmptyA>()->setEnabled(false);
    manager->_BallLaunchEmptyA_Script = launchers->getComponent<BallLaunchEmptyA>();
    manager->_BallLaunchEmptyB_Script = launchers->getComponent<BallLaunchEmptyB>();
    manager->_BallLaunchEmptyMeC_Script = scene.findObjectOfType<BallLaunchEmptyMeC>(true);
    manager->_InputControls4StadiumV = input;
    manager->_Total_Score_Check = scene.findObjectOfType<Total_Score_Check>();
    manager->_Left_Score_Text = myScore;
    manager->_Right_Score_Text = aiScore;
    manager->_Service_Talk = service;
    manager->AS = managerObject->addComponent<eng::AudioSource>();
    manager->AS->setClip(eng::Resources::loadShared<eng::AudioClip>("Sounds/ButtonClick"));
    manager->_BatMeholder = holder;
    manager->_Cameraholder = cameraHolder;
    manager->_MainCam = mainCam;
    manager->_MainCamAnim = camAnim;
    manager->ReadyImage = readyImageAnim;
    manager->readyText = readyTextAnim;
    manager->_Panel_Victory = victoryPanel;
    manager->_Panel_Lost = lostPanel;

    // Start-up: the descent turns on the overlay items, the match and the paddle.
    eng::GameObject* live = &text(ui, "Live", {0, 300}, {600, 120}, 80, "LIVE")->gameObject();
    eng::GameObject* timerObject = scene.createGameObject("StartUpTimer");
    auto* timer = timerObject->addComponent<startuptimer>();
    timer->_UIitems = {myScore->transform().parent() ? &myScore->transform().parent()->gameObject() : myScore,
                       aiScore->transform().parent() ? &aiScore->transform().parent()->gameObject() : aiScore};
    auto* texts = managerObject->addComponent<gameText>();
    auto* descent = mainCam->addComponent<PanCamOut_III>();
    descent->_startuptimer = timer;
    descent->_Live = live;
    descent->_Play_Out_Manager = manager;
    descent->_InputControls4StadiumV = input;
    descent->_gameText = texts;
    scene.createGameObject("StaticScriptMarker")->addComponent<ModifyStaticScriptVariable2>();

    // The start banner slides through the centre, a 3-2-1 countdown follows, then the
    // opponent's serve launchers come alive.
    eng::Image* banner = image(ui, "StartBanner", {-1400, 120}, {1000, 180}, "Sprites/Banner_Start");
    text(banner->transform(), "Text", {}, {1000, 180}, 90, "MATCH START");
    auto* start = managerObject->addComponent<Empty_Start_Prac_Manager>();
    start->pracStartCanvasImage = &banner->gameObject();
    start->CenterPos = &text(ui, "BannerCentre", {0, 120}, {10, 10}, 10, "")->gameObject();
    start->BannerEndPos = &text(ui, "BannerEnd", {1400, 120}, {10, 10}, 10, "")->gameObject();
    eng::GameObject* digits[3];
    const char* words[3] = {"3", "2", "1"};
    for (int i = 0; i < 3; ++i) {
        digits[i] = &text(ui, words[i], {0, 120}, {300, 300}, 220, words[i])->gameObject();
        digits[i]->setActive(false);
    }
    start->_Three = digits[0];
    start->_Two = digits[1];
    start->_One = digits[2];
    start->BallLaunchEmptyAI = launchers;
    launchers->setActive(false);

    // Control modes: the pause menu's three mode buttons (automatic by default), re-applied from
    // the stored choice at the start; the game speed from the profile.
    eng::GameObject* pause = eng::ui::createElement("PauseMenu", ui, {0, 0}, {900, 600});
    struct Mode {
        const char* name;
        float y;
        const char* caption;
    } modeButtons[] = {{objects::kBtnAuto, 150, "Auto"}, {objects::kBtnSemiAuto, 0, "Semi-Auto"}, {objects::kBtnManual, -150, "Manual"}};
    for (const Mode& m : modeButtons) {
        eng::Button* b = button(pause->transform(), m.name, {0, m.y}, {500, 120}, m.caption, "Sprites/Button_Grey");
        eng::GameObject& go = b->gameObject();
        // Until a mode is stored the set-up's automatic one is in force, and the menu says so.
        auto* paint = go.addComponent<CtrlsBttnColourChange>();
        if (m.name == objects::kBtnAuto)
            paint->changeItsColourCyan();
        else
            paint->changeItsColourDarkGrey();
        ControlModeSwitch* sw = nullptr;
        if (m.name == objects::kBtnAuto) {
            sw = go.addComponent<ControlsToAuto>();
            b->onClick.addCall(go.addComponent<BtnAuto>(), "btnAuto");
        } else if (m.name == objects::kBtnSemiAuto) {
            sw = go.addComponent<ControlsToSemiAuto>();
            b->onClick.addCall(go.addComponent<BtnSemiAuto>(), "btnSemiAuto");
        } else {
            sw = go.addComponent<ControlsToMannual>();
            b->onClick.addCall(go.addComponent<btnManual>(), "BtnManual");
        }
        sw->_inputControls5StadiumV = input;
        sw->CameraHolder = cameraHolder;
        sw->_autoCam = autoCam;
    }
    auto* readModes = managerObject->addComponent<ReadControlsSettings>();
    readModes->PauseMenu = pause;
    pause->setActive(false);
    eng::GameObject* speed = scene.createGameObject("GameSpeed");
    speed->addComponent<freeze>();
    speed->addComponent<LoadOutSpeedSettings>();

    createStrokeDetector(scene, ui);

    createMatchExtras(scene, scoreCanvas);
}

}  // namespace scenes::pieces
