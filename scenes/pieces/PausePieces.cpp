/*
 * Assembles the pause menu of a play scene from objects that already exist and widgets made here,
 * then wires the clicks. Both public overloads lead to one builder; they differ in whether the
 * pause button is made here or supplied, in the drawing order and in whether clock ticking is
 * handled. A click on the pause button runs through sound, panel and menu switch, while Resume and
 * Home both close through that same switch. The existing menu, paddle holder and game speed object
 * are looked up once, so they must be in place before the call. Everything is left closed at the
 * end.
 */
#include "scenes/pieces/PausePieces.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/player/freeze.h"
#include "game/ui/BackBtnReturn.h"
#include "game/ui/LocalisedLabel.h"
#include "game/ui/MenuTexts.h"
#include "game/ui/MobileBackBtn.h"
#include "game/ui/PauseBttnPressed.h"
#include "game/ui/PauseButtonSound.h"
#include "game/ui/PauseClockTickSound.h"
#include "game/ui/PauseMenuSwitch.h"
#include "game/ui/SceneChange.h"
#include "scenes/pieces/UiBuilders.h"

namespace scenes::pieces {

namespace {
// Over the match's canvases, under nothing.
constexpr int kPauseButtonOrder = 25;
// Higher than the pause button's 25, so the open menu and its dimming panel are drawn over that
// button.
constexpr int kPauseMenuOrder = 30;

// Builds the menu around the objects found in the scene. With a null `ownButton` it also makes a
// pause button on a separate canvas; otherwise it only adds components and click handlers to the
// given one. `clockTicks` decides whether the two ticking components exist at all.
void buildPauseMenu(eng::Scene& scene, eng::Button* ownButton, int order, bool clockTicks) {
    using namespace uib;
    eng::GameObject* menu = scene.find("PauseMenu", true);
    eng::GameObject* holder = scene.findWithTag(tags::kPlayerBatHolder);
    eng::GameObject* speed = scene.find("GameSpeed", true);
    // Tested before anything is created, so a scene lacking one of the three gets an error in the
    // log and no half-built menu.
    if (!menu || !holder || !speed) {
        eng::Log::error("Pause menu: the scene has no \"PauseMenu\", paddle holder or \"GameSpeed\"");
        return;
    }

    eng::GameObject* canvasObject = eng::ui::createCanvas(objects::kPauseCanvas, order);
    // The tag names the canvas of the pause button, which is this one unless the scene has its own.
    if (!ownButton) canvasObject->setTag(tags::kPauseCanvas);
    auto* canvas = canvasObject->getComponent<eng::Canvas>();
    eng::Image* dim = fullScreen(canvasObject->transform(), "Panel", nullptr, eng::Color{0, 0, 0, 0.6f});
    eng::Image* box = image(canvasObject->transform(), "Box", {0, 30}, {1000, 900}, "Sprites/Panel", eng::Color{0.16f, 0.24f, 0.42f, 0.97f});
    // The box is decoration and takes no pointer hits; the dimming panel behind it keeps its
    // default setting.
    box->raycastTarget = false;
    menu->transform().setParent(&canvasObject->transform(), false);

    eng::Text* title = text(menu->transform(), "Title", {0, 330}, {800, 110}, 72, menutexts::kPaused[0]);
    title->gameObject().addComponent<LocalisedLabel>()->texts = &menutexts::kPaused;
    title->color = eng::Color{1.0f, 0.86f, 0.1f, 1.0f};
    eng::Button* resume = button(menu->transform(), "ButtonResume", {-230, -330}, {400, 120}, menutexts::kResume[0], "Sprites/Button_Green", 48);
    caption(*resume)->gameObject().addComponent<LocalisedLabel>()->texts = &menutexts::kResume;
    eng::Button* home = button(menu->transform(), "ButtonHome", {230, -330}, {400, 120}, menutexts::kHome[0], "Sprites/Button_Blue", 48);
    caption(*home)->gameObject().addComponent<LocalisedLabel>()->texts = &menutexts::kHome;
    home->gameObject().setTag(tags::kReturn);

    eng::Button* pause = ownButton;
    if (!pause) {
        // The pause button, at the top between the centre counter and the opponent's board (the
        // corners hold the score boards and the banner).
        eng::GameObject* buttonCanvas = eng::ui::createCanvas("PauseButtonCanvas", kPauseButtonOrder);
        pause = button(buttonCanvas->transform(), "PauseButton", {}, {100, 100}, "", "Sprites/Icon_Pause");
        auto& rt = pause->gameObject().getComponent<eng::Image>()->rectTransform();
        // Both anchors sit at the top centre and the pivot is the button's own top centre. The
        // offset (300, -24) thus puts its top edge 24 below the canvas top and, at 100 wide, spans
        // x from 250 to 350 right of the middle.
        rt.setAnchors({0.5f, 1}, {0.5f, 1});
        rt.setPivot({0.5f, 1});
        rt.setAnchoredPosition({300, -24});
    }
    pause->gameObject().addComponent<MobileBackBtn>();
    resume->gameObject().addComponent<BackBtnReturn>();

    auto* toggle = canvasObject->addComponent<PauseMenuSwitch>();
    toggle->pauseCanvas = canvas;
    toggle->pauseMenu = menu;
    toggle->pauseButton = &pause->gameObject();
    // These pointers are taken once, here. The paddle's input and the speed component must already
    // be attached to their objects when the menu is built.
    toggle->input = holder->getComponent<InputControls4StadiumV>();
    toggle->gameSpeed = speed->getComponent<freeze>();
    auto* pressed = canvasObject->addComponent<PauseBttnPressed>();
    pressed->PauseMenu = menu;
    pressed->Panel = &dim->gameObject();
    auto* sound = pause->gameObject().addComponent<PauseButtonSound>();
    sound->audiosource = pause->gameObject().addComponent<eng::AudioSource>();
    sound->audiosource->setClip(eng::Resources::loadShared<eng::AudioClip>("Sounds/ButtonClickSoft"));
    // The click sound is played on request by the first call below, not when the scene starts.
    sound->audiosource->setPlayOnAwake(false);
    // A scene without a lesson's clock has no ticking to hold.
    auto* tickOff = clockTicks ? canvasObject->addComponent<PauseClockTickSound>() : nullptr;
    // Null when there is no clock; the click wiring below tests both pointers before using them.
    auto* tickOn = clockTicks ? canvasObject->addComponent<UnpauseClockTickSound>() : nullptr;

    // The listener holds a reference it can test rather than a bare pointer, so a click after the
    // panel has been destroyed does nothing.
    eng::Ref<eng::GameObject> dimRef = &dim->gameObject();
    pause->onClick.addCall(sound, "playPauseButtonRSound");
    pause->onClick.addCall(pressed, "pauseBttnPressed");
    // Placed after pauseBttnPressed, which is given the same panel, and before the menu opens: the
    // panel is active by the time openPauseMenu is called.
    pause->onClick.addListener([dimRef] { if (auto* d = dimRef.get()) d->setActive(true); });
    pause->onClick.addCall(toggle, "openPauseMenu");
    if (tickOff) pause->onClick.addCall(tickOff, "pauseClockTickSound");
    resume->onClick.addCall(pressed, "callResumeButtonScripts");
    resume->onClick.addCall(toggle, "closePauseMenu");
    if (tickOn) resume->onClick.addCall(tickOn, "unpauseClockTickSound");
    // Leaving restores the game speed first: the next scene must not start frozen.
    auto* change = home->gameObject().addComponent<SceneChange>();
    change->screenName = scenes::kStartMenu;
    home->onClick.addCall(toggle, "closePauseMenu");
    home->onClick.addCall(change, "LoadScene");

    // Closing comes last, once every component and handler is attached. The canvas is disabled
    // too, which hides the box and the dimming panel; the pause button is on another canvas and
    // stays visible.
    menu->setActive(false);
    canvas->setEnabled(false);
}

}  // namespace

// The plain form: its own pause button, order 30, and the clock's ticking handled.
void createPauseMenu(eng::Scene& scene) { buildPauseMenu(scene, nullptr, kPauseMenuOrder, true); }

// Takes the button by reference, so the builder sees a non-null pointer and creates no second
// button or canvas, nor does it tag the menu's canvas.
void createPauseMenu(eng::Scene& scene, eng::Button& pauseButton, int order, bool practiceClock) {
    buildPauseMenu(scene, &pauseButton, order, practiceClock);
}

}  // namespace scenes::pieces
