#include "scenes/pieces/MatchControlsPieces.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/camera/MoveCamera.h"
#include "game/camera/MovingCamera.h"
#include "game/camera/PanCamLeftNRight.h"
#include "game/camera/PanCamLeftNRight_II.h"
#include "game/core/Names.h"
#include "game/player/ControlModeSwitch.h"
#include "game/player/InitiateLobbing.h"
#include "game/player/InitiateRallies.h"
#include "game/player/ManeuverCanvasDismiss.h"
#include "game/player/ManeuverPlane.h"
#include "game/player/TouchScreen.h"
#include "game/practice/colourChangeTiips.h"
#include "scenes/pieces/UiElements.h"

namespace scenes::pieces {

namespace {

eng::Text* caption(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, int fontSize, std::string s) {
    eng::Text* t = text(parent, name, at, size, fontSize, std::move(s));
    t->raycastTarget = false;
    return t;
}

/// The swipe bar along the left edge (the strip the bar reads: x < 0.13 W, above 0.3 H): a swipe
/// down there takes the paddle to the back court for lobs and zooms out, a swipe up brings it
/// back. Its canvas is hidden until the camera has zoomed in at the start of a game.
void createSwipeBar(eng::Scene& scene) {
    eng::GameObject* canvas = eng::ui::createCanvas("ManeuverCanvas", 11);
    canvas->setTag(tags::kManeuverCanvas);
    // Layout units: the strip the bar reads spans x -960..-710 of the 1920 width (0.13) and y
    // from -216 (0.3 H) up; drawn below the score panel. The handle drops 0.21 H in the back court.
    eng::Image* strip = image(canvas->transform(), "SwipeBar", {-880, 40}, {80, 500}, "Sprites/Panel",
                              eng::Color::rgb8(20, 20, 30, 110));
    strip->raycastTarget = false;
    eng::Image* handle = image(canvas->transform(), "SwipeBarHandle", {-880, 230}, {96, 96}, "Sprites/ServeIndicator",
                               eng::Color::rgb8(240, 240, 240, 200));
    handle->raycastTarget = false;
    caption(canvas->transform(), "SwipeBarUp", {-880, 320}, {160, 44}, 26, "FRONT");
    caption(canvas->transform(), "SwipeBarDown", {-880, -240}, {160, 44}, 26, "LOB");

    auto* bar = canvas->addComponent<TouchScreen>();
    bar->_swipeBarHandle = handle;
    if (eng::GameObject* plane = scene.find("ManeuverPlane")) bar->_ManeuverPlane = plane->getComponent<ManeuverPlane>();
    if (eng::GameObject* modes = scene.find("CourtModes")) {
        bar->_InitiateLobbing = modes->getComponent<InitiateLobbing>();
        bar->_InitiateRallies = modes->getComponent<InitiateRallies>();
    }
    canvas->addComponent<ManeuverCanvasDismiss>();
}

/// The camera's instant front-court and back-court views, for buttons and animation events.
void createCameraMoves(eng::Scene& scene) {
    eng::GameObject* mainCam = scene.findWithTag(tags::kMainCamera);
    mainCam->addComponent<MoveCamera>();
    scene.createGameObject("MovingCamera")->addComponent<MovingCamera>()->MainCam = mainCam;
}

/// The extra left/right buttons of the manual (hold to pan) and semi-automatic (three
/// positions) control modes; each mode switch shows its own pair.
void createPanButtons(eng::Scene& scene, eng::Transform& ui) {
    eng::GameObject* cameraHolder = scene.findWithTag(tags::kCameraHolder);
    eng::GameObject* mainCam = scene.findWithTag(tags::kMainCamera);
    auto makeButton = [&](const char* name, float x, const char* arrow) {
        eng::Image* bg = image(ui, name, {x, -400}, {150, 150}, "Sprites/Button_Grey", eng::Color::rgb8(255, 255, 255, 170));
        caption(bg->transform(), "Text", {}, {150, 150}, 80, arrow);
        bg->gameObject().addComponent<eng::Button>();
        return &bg->gameObject();
    };
    eng::GameObject* left1 = makeButton("PanLeft_I", -560, "<");
    eng::GameObject* right1 = makeButton("PanRight_I", 860, ">");
    for (auto [button, press] : {std::pair{left1, PanCamLeftNRight::Press::Left}, std::pair{right1, PanCamLeftNRight::Press::Right}}) {
        auto* pan = button->addComponent<PanCamLeftNRight>();
        pan->CameraHolder = cameraHolder;
        pan->pressDirection_ = press;
    }
    eng::GameObject* left2 = makeButton("PanLeft_II", -560, "<");
    eng::GameObject* right2 = makeButton("PanRight_II", 860, ">");
    for (auto [button, toLeft] : {std::pair{left2, true}, std::pair{right2, false}}) {
        auto* pan = button->addComponent<PanCamLeftNRight_II>();
        pan->CameraHolder = cameraHolder;
        pan->theMainCamera = mainCam;
        button->getComponent<eng::Button>()->onClick.addCall(pan, toLeft ? "panCamLeft" : "panCamRight");
    }
    for (eng::GameObject* b : {left1, right1, left2, right2}) b->setActive(false);

    for (const char* name : {objects::kBtnAuto, objects::kBtnSemiAuto, objects::kBtnManual}) {
        eng::GameObject* go = scene.find(name, true);
        ControlModeSwitch* sw = go ? go->getComponent<ControlModeSwitch>() : nullptr;
        if (!sw) continue;
        sw->_buttonLeft_I = left1;
        sw->_buttonRight_I = right1;
        sw->_buttonLeft_II = left2;
        sw->_buttonRight_II = right2;
    }
}

/// "Touch the screen" when a ball comes and no finger is down, while the tips are on; the tips
/// button itself belongs to the lessons and stays hidden in a match.
void createTouchReminder(eng::Transform& ui) {
    eng::Image* reminder = image(ui, "Reminder", {0, -40}, {760, 120}, "Sprites/Button_Orange", eng::Color::rgb8(255, 255, 255, 210));
    reminder->gameObject().setTag(tags::kReminder);
    reminder->raycastTarget = false;
    reminder->setEnabled(false);
    eng::Text* text = caption(ui, "ReminderText", {0, -40}, {760, 120}, 48, "Touch the screen to play!");
    text->gameObject().setTag(tags::kReminderText);
    text->setEnabled(false);

    eng::GameObject* canvas = eng::ui::createCanvas("CanvasTipsButton", 12);
    canvas->getComponent<eng::Canvas>()->setEnabled(false);
    eng::Image* tipsImage = image(canvas->transform(), "ButtonTips", {820, 300}, {180, 90}, "Sprites/Button_Green");
    tipsImage->gameObject().setTag(tags::kButtonTips);
    auto* tips = tipsImage->gameObject().addComponent<colourChangeTiips>();
    tipsImage->color = tips->_green;
    auto* click = tipsImage->gameObject().addComponent<eng::AudioSource>();
    click->setClip(eng::Resources::loadShared<eng::AudioClip>("Sounds/ButtonClick"));
    click->setPlayOnAwake(false);
    tipsImage->gameObject().addComponent<eng::Button>()->onClick.addCall(tips, "ColorChange");
    caption(tipsImage->transform(), "Text", {}, {180, 90}, 36, "Tips")->setEnabled(false);
}

}  // namespace

void createMatchControls(eng::Scene& scene, eng::GameObject& scoreCanvas) {
    createSwipeBar(scene);
    createCameraMoves(scene);
    createPanButtons(scene, scoreCanvas.transform());
    createTouchReminder(scoreCanvas.transform());
}

}  // namespace scenes::pieces
