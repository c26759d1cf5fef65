/*
 * Builds the home menu in code: canvases, camera, sounds, fade and settings panels are created as
 * game objects, given behaviours, and tied together by pointers and by calls added to the buttons'
 * onClick. createHomeMenu runs the builders and collects their results in a HomeMenu, which the
 * later builders read; a builder must therefore run after those that fill the fields it uses.
 * Calls are bound by method name through addCall, or as lambdas through addListener. The fade,
 * camera, sounds, settings canvas and frame-rate text take no HomeMenu, so another scene can build
 * them on their own.
 */
#include "scenes/pieces/MenuPieces.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/camera/CameraRotator.h"
#include "game/camera/DisableCameraRotate.h"
#include "game/camera/PanCamOut.h"
#include "game/core/Names.h"
#include "game/player/EnableRayCast.h"
#include "game/player/MannualPressSpeedButton.h"
#include "game/player/SetSpeedTo60.h"
#include "game/profile/FirstTimeDetection.h"
#include "game/profile/Logging.h"
#include "game/profile/Player.h"
#include "game/profile/SaveProblemNotice.h"
#include "game/ui/AudioPanelMarks.h"
#include "game/ui/BGSoundSwitch.h"
#include "game/ui/BackBtnReturn.h"
#include "game/ui/BackButtonExitMenu.h"
#include "game/ui/BackButtonQuitGame.h"
#include "game/ui/ButtonRightSound.h"
#include "game/ui/ControlModeSetting.h"
#include "game/ui/DisappearAfterFirstInstance.h"
#include "game/ui/EnglishButtonGreen.h"
#include "game/ui/FPSDisplayer.h"
#include "game/ui/GreendedButtons.h"
#include "game/ui/ImageOnIfPanelOn.h"
#include "game/ui/LoadDelay.h"
#include "game/ui/LoadingTextChange.h"
#include "game/ui/LocalisedLabel.h"
#include "game/ui/MenuTexts.h"
#include "game/ui/MusicSwitch.h"
#include "game/ui/Mute.h"
#include "game/ui/Objectfade.h"
#include "game/ui/OpenModeButton.h"
#include "game/ui/Panelfade.h"
#include "game/ui/QuitGame.h"
#include "game/ui/RandomLoadingImageHome.h"
#include "game/ui/SceneChange.h"
#include "game/ui/SettingUI.h"
#include "game/ui/Switch_Home_Canvas.h"
#include "game/ui/Switch_Home_Canvas_2.h"
#include "game/ui/TextFollowsImage.h"
#include "game/ui/TextOnIfParentCanvasOn.h"
#include "game/ui/Unmute.h"
#include "scenes/pieces/CourtPieces.h"
#include "scenes/pieces/UiBuilders.h"

namespace scenes::pieces {

namespace {

using namespace uib;

// Drawing order of the menu canvases: the fade covers the menus, the settings and the quit
// question lie over the black of the fade.
constexpr int kHomeOrder = 1;
// Between the home canvas at 1 and the fade at 10: the opening page hides the home menu, yet goes
// black along with it.
constexpr int kLoadingOrder = 8;
constexpr int kFadeOrder = 10;
constexpr int kSettingsOrder = 11;
constexpr int kQuitOrder = 12;

constexpr float kFadeSeconds = 0.5f;
// A little longer than kFadeSeconds (0.6 s against 0.5 s), so the screen has time to reach full
// black before the next scene is loaded. Lengthen both together.
constexpr float kMenuLoadDelay = 0.6f;

/// The menu camera: high in the stands behind the player's end, looking down onto the table.
constexpr eng::Vec3 kMenuCameraAt{0, 5.6f, -10.5f};
// Seen from kMenuCameraAt the target is 5 units lower and 11 units ahead, which gives a downward
// tilt of about 24 degrees.
constexpr eng::Vec3 kMenuCameraLooksAt{0, 0.6f, 0.5f};
constexpr float kMenuRotationSpeed = 2.5f;

const eng::Color kPanelTint{0.55f, 0.7f, 1.0f, 1.0f};
const eng::Color kTitleColour{1.0f, 0.86f, 0.1f, 1.0f};

// Two keys, one at 0 s and one at kFadeSeconds, so both directions take the same time: from 1 to 0
// clears the black within 0.5 s, from 0 to 1 brings it back.
std::shared_ptr<eng::AnimationClip> alphaClip(const char* name, float from, float to) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    clip->addAlphaCurve("", {{0.0f, from}, {kFadeSeconds, to}});
    return clip;
}

// The controller is built on the first call and kept in a function-local static, so every fade
// made afterwards shares it. It is handed out as const because a change made for one scene would
// show in all of them.
std::shared_ptr<const eng::AnimatorController> fadeController() {
    static const std::shared_ptr<const eng::AnimatorController> kController = [] {
        auto c = std::make_shared<eng::AnimatorController>("BlackOut");
        c->addInt(animparams::kBlackOutInt).addTrigger(animparams::kBlackOutTrig);
        c->addState("FromBlack", alphaClip("FromBlack", 1.0f, 0.0f));
        c->addState("ToBlack", alphaClip("ToBlack", 0.0f, 1.0f));
        // The entry state plays without a trigger, so a new scene clears from black with no call
        // from anyone.
        c->setEntryState("FromBlack");
        // The trigger starts a fade and the integer picks its direction, and both must hold.
        // Setting the integer alone changes nothing, so a caller sets it first and then fires the
        // trigger. Starting from any state lets a new fade begin while the other one is still
        // playing.
        c->addAnyStateTransition("ToBlack")
            .when(eng::ConditionMode::If, animparams::kBlackOutTrig)
            .when(eng::ConditionMode::Equals, animparams::kBlackOutInt, animparams::kFadeToBlack);
        c->addAnyStateTransition("FromBlack")
            .when(eng::ConditionMode::If, animparams::kBlackOutTrig)
            .when(eng::ConditionMode::Equals, animparams::kBlackOutInt, animparams::kFadeToClear);
        return c;
    }();
    return kController;
}

const eng::Sprite* sprite(const char* path) { return eng::Resources::load<eng::Sprite>(path); }

/// A button whose caption follows the language.
eng::Button* localisedButton(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const LocalisedTexts& texts,
                             const char* spritePath, int fontSize) {
    // The first entry of the table only serves as the starting caption; the label added below
    // works from the whole table.
    eng::Button* b = button(parent, name, at, size, texts[0], spritePath, fontSize);
    // The label keeps the address of the table, not a copy, so texts must outlive the button. Pass
    // a long-lived table such as those in menutexts, never a temporary.
    caption(*b)->gameObject().addComponent<LocalisedLabel>()->texts = &texts;
    return b;
}

// The same arrangement as localisedButton for a plain text, with the same rule: the table must
// outlive the text.
eng::Text* localisedText(eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size, int fontSize,
                         const LocalisedTexts& texts) {
    eng::Text* t = text(parent, name, at, size, fontSize, texts[0]);
    t->gameObject().addComponent<LocalisedLabel>()->texts = &texts;
    return t;
}

/// A panel element that fades with its panel.
template <class T> T* faded(T* element) {
    // The word template is required because the type of element depends on T; without it the angle
    // bracket would be read as a less-than sign. The element is returned unchanged, so the call
    // can wrap a builder directly, as in faded(text(...)).
    element->gameObject().template addComponent<Objectfade>();
    return element;
}

// The id must be the number that is later passed to PanelSelectout for this panel, 1 to 4 in the
// settings. The object returned is the background's own, so whatever the caller parents to it
// belongs to the panel.
eng::GameObject* panel(eng::Transform& canvas, const char* name, int id, const char* title) {
    eng::Image* bg = image(canvas, name, {}, {1000, 760}, "Sprites/Panel", kPanelTint);
    bg->gameObject().addComponent<Panelfade>()->panelid = id;
    eng::Text* t = faded(text(bg->transform(), "Text", {0, 300}, {900, 110}, 72, title));
    t->color = kTitleColour;
    return &bg->gameObject();
}

eng::Button* panelButton(eng::GameObject& panel, const char* name, eng::Vec2 at, eng::Vec2 size, const char* caption,
                         const char* spritePath = "Sprites/Button_Blue") {
    return faded(button(panel.transform(), name, at, size, caption, spritePath, 44));
}

// The method is named by a string, so renaming PanelSelectout in SettingUI means changing it here
// as well; the compiler does not link the two. The panel number is stored with the call and handed
// over on each click.
void addPanelSwitch(eng::Button& b, SettingUI& ui, int to) { b.onClick.addCall(&ui, "PanelSelectout", to); }

}  // namespace

eng::Animator* createFade(eng::Scene& scene) {
    eng::GameObject* canvas = eng::ui::createCanvas(objects::kFadeCanvas, kFadeOrder);
    // Starts out black, which agrees with the first key of the entry clip (alpha 1), so the scene
    // does not flash up before the clearing begins.
    eng::Image* black = fullScreen(canvas->transform(), "BlackOut", nullptr, eng::Color::black());
    // The fade never takes a tap: the buttons under it stay reachable while it clears.
    black->raycastTarget = false;
    auto* anim = black->gameObject().addComponent<eng::Animator>();
    anim->setController(fadeController());
    (void)scene;
    return anim;
}

eng::GameObject* createMenuCamera(eng::Scene& scene) {
    // The holder stands at the origin, so turning it carries the camera around the table; turning
    // the camera itself would only make it look about on the spot.
    eng::GameObject* holder = createTagged(scene, "MenuCamHolder", tags::kCameraHolder, {});
    auto* rotator = holder->addComponent<CameraRotator>();
    rotator->speed = kMenuRotationSpeed;
    eng::GameObject* cam = createTagged(scene, "Main Camera", tags::kMainCamera, kMenuCameraAt);
    cam->transform().setParent(&holder->transform(), true);
    cam->transform().lookAt(kMenuCameraLooksAt);
    auto* camera = cam->addComponent<eng::Camera>();
    camera->setFieldOfView(kCameraFieldOfView);
    camera->setNearClipPlane(0.1f);
    camera->setFarClipPlane(150.0f);
    cam->addComponent<eng::AudioListener>();
    cam->addComponent<PanCamOut>();
    rotator->MainCamera = cam;
    // The camera is returned, not the holder. createHomeMenu and createHomeButtons reach the
    // holder as the parent of this object, so nothing may be put between the two.
    return cam;
}

MenuSounds createMenuSounds(eng::Scene& scene) {
    MenuSounds s;
    // The clicks have a source of their own, apart from the music's, so muting the music under the
    // opening page still leaves the first tap audible.
    eng::GameObject* go = scene.createGameObject("MenuSounds");
    auto* clickSource = go->addComponent<eng::AudioSource>();
    clickSource->setPlayOnAwake(false);
    s.clicks = go->addComponent<ButtonRightSound>();
    s.clicks->audiosource = clickSource;
    // The order matters: entry 0 is also used below to fill the first slot of the music switch.
    s.clicks->_buttonSounds = {eng::Resources::loadShared<eng::AudioClip>("Sounds/ButtonClickSoft"),
                               eng::Resources::loadShared<eng::AudioClip>("Sounds/ButtonClick")};

    eng::GameObject* music = scene.createGameObject("MenuMusic");
    // The ads manager silences the menu's music under an advertisement by this tag.
    music->setTag(tags::kSounds);
    auto* musicSource = music->addComponent<eng::AudioSource>();
    musicSource->setPlayOnAwake(false);
    s.music = music->addComponent<BGSoundSwitch>();
    s.music->AS = musicSource;
    // Only the second clip is the music; the first is never played, so it is the click already made.
    s.music->audioClip = {s.clicks->_buttonSounds[0], nullptr};
    // Only the path is given here and the second clip slot stays empty, so building the menu does
    // not wait for the music. The tap on the opening page calls loadMusic.
    s.music->musicPath = "Sounds/Music_Menu";
    music->addComponent<MusicSwitch>()->music = musicSource;
    // Silent under the opening page: its first tap unmutes the menu's music (`LoadDelay`).
    musicSource->setMute(true);
    // The same source as the one the music switch plays on, passed on separately because LoadDelay
    // takes a source and not the switch.
    s.muted = musicSource;
    return s;
}

// Builds the panels first, then the behaviour that switches between them, then the calls that need
// both. Either pointer in sounds may be null: without clicks the buttons get no click sound,
// without music the two music buttons get no music call. The close button comes back with no call
// that leaves the settings; the caller adds it.
SettingsCanvas createSettingsCanvas(eng::Scene& scene, const MenuSounds& sounds) {
    SettingsCanvas out;
    eng::GameObject* canvasObject = eng::ui::createCanvas(objects::kSettingsCanvas, kSettingsOrder);
    out.canvas = canvasObject;
    eng::Transform& root = canvasObject->transform();
    // Over the black of the fade; the blocker keeps taps off the menu underneath.
    fullScreen(root, "Blocker", nullptr, eng::Color::clear());

    // Panel 1: the main panel. Its button captions are hidden while another panel shows.
    eng::GameObject* p1 = panel(root, "Panel1", 1, "Settings");
    faded(image(p1->transform(), "Image", {0, 190}, {110, 110}, "Sprites/Icon_Settings"));
    // The first three captions stand in the order of panels 2, 3 and 4, because the index alone
    // decides which panel a button opens. The last one must remain the closing button.
    const char* mainCaptions[] = {"Control", "Language", "Audio", "Close"};
    eng::Button* mainButtons[4];
    for (int i = 0; i < 4; ++i) {
        // Rows lie at 70, -52, -174 and -296: a step of 122 leaves a gap of 12 between buttons 110
        // high.
        mainButtons[i] = panelButton(*p1, ("Button" + std::to_string(i + 1)).c_str(), {0, 70.0f - 122.0f * static_cast<float>(i)},
                                     {560, 110}, mainCaptions[i], i == 3 ? "Sprites/Button_Grey" : "Sprites/Button_Blue");
        caption(*mainButtons[i])->gameObject().setTag(tags::kSettingsBtnText);
    }
    out.close = mainButtons[3];
    out.close->gameObject().addComponent<BackBtnReturn>();

    // Panel 2: control modes and game speed.
    eng::GameObject* p2 = panel(root, "Panel2", 2, "Control");
    const char* modes[] = {"Auto", "Semi-Auto", "Manual"};
    for (int i = 0; i < 3; ++i) {
        // Columns at -310, 0 and 310: with buttons 290 wide the gaps are 20. The speed row below
        // uses the same spacing, so the two rows line up.
        eng::Button* b = panelButton(*p2, ("Button" + std::to_string(i + 1)).c_str(), {-310.0f + 310.0f * static_cast<float>(i), 170},
                                     {290, 110}, modes[i], "Sprites/Button_Grey");
        auto* setting = b->gameObject().addComponent<ControlModeSetting>();
        // Modes are numbered from 1 in the order of the captions: Auto 1, Semi-Auto 2, Manual 3.
        // Reordering the captions would change what each button sets.
        setting->mode = i + 1;
        b->onClick.addCall(setting, "chooseMode");
    }
    text(p2->transform(), "SpeedLabel", {0, 50}, {800, 70}, 44, "Ball speed");
    // The row is an object of its own, so that the two speed behaviours have one place to sit with
    // the three buttons as its children.
    eng::GameObject* speedRow = eng::ui::createElement("Speed", p2->transform(), {0, -70}, {930, 120});
    auto* speedSetter = speedRow->addComponent<SetSpeedTo60>();
    auto* pressSaved = speedRow->addComponent<MannualPressSpeedButton>();
    // Besides caption and method name, the position of an entry counts: the end of the loop stores
    // button 0 in Button100, button 1 in Button80 and the last in Button60. Moving an entry means
    // changing that choice too.
    const struct {
        const char* name;
        const char* caption;
        const char* op;
    } speeds[] = {{"Speed100", "100", "setSpeedTo100"}, {"Speed80", "80", "setSpeedTo80"}, {"Speed60", "60", "setSpeedTo60"}};
    for (int i = 0; i < 3; ++i) {
        eng::Button* b = button(speedRow->transform(), speeds[i].name, {-310.0f + 310.0f * static_cast<float>(i), 0}, {290, 110},
                                speeds[i].caption, "Sprites/White");
        b->gameObject().setTag(tags::kBttnsSOM);
        // The speed is set by the first call and the button is marked by the second; keep them in
        // this order.
        b->onClick.addCall(speedSetter, speeds[i].op);
        b->onClick.addCall(b->gameObject().addComponent<GreendedButtons>(), "greendedButtons");
        caption(*b)->color = eng::Color::black();
        (i == 0 ? pressSaved->Button100 : i == 1 ? pressSaved->Button80 : pressSaved->Button60) = b;
    }
    // Button1 to Button3 are taken by the modes here, while in panels 3 and 4 the way back is
    // Button1. Names repeat from panel to panel, so a lookup has to go through the panel.
    eng::Button* back2 = panelButton(*p2, "Button4", {0, -300}, {420, 100}, "Go Back", "Sprites/Button_Grey");
    back2->gameObject().addComponent<BackBtnReturn>();

    // Panel 3: the panel's own language switch.
    eng::GameObject* p3 = panel(root, "Panel3", 3, "Language");
    eng::Button* back3 = panelButton(*p3, "Button1", {0, -300}, {420, 100}, "Go Back", "Sprites/Button_Grey");
    back3->gameObject().addComponent<BackBtnReturn>();
    eng::Button* chinese = panelButton(*p3, "Button2", {-230, 60}, {400, 120}, "Chinese", "Sprites/White");
    eng::Button* english = panelButton(*p3, "Button3", {230, 60}, {400, 120}, "English", "Sprites/White");
    // Deduction turns both literals into const char pointers, so the two pairs have one type and
    // fit in one list although the literals differ in length.
    for (auto [b, language] : {std::pair{chinese, "Chinese (Traditional)"}, std::pair{english, "English"}}) {
        b->gameObject().setTag(tags::kLangBttn);
        // These names and the codes chi and eng given to changelang below are separate spellings
        // of the same two languages. Keep them in step when a language is added or changed.
        b->gameObject().addComponent<EnglishButtonGreen>()->_Language = language;
        caption(*b)->color = eng::Color::black();
    }

    // Panel 4: music and sound.
    eng::GameObject* p4 = panel(root, "Panel4", 4, "Audio");
    eng::Button* back4 = panelButton(*p4, "Button1", {0, -300}, {420, 100}, "Go Back", "Sprites/Button_Grey");
    back4->gameObject().addComponent<BackBtnReturn>();
    faded(text(p4->transform(), "Text1", {-250, 120}, {380, 100}, 48, "BGM"));
    text(p4->transform(), "Text2", {-250, -30}, {380, 100}, 48, "Sound");
    // Grey like the control modes, so the choice in force can be marked the same way.
    eng::Button* musicOn = panelButton(*p4, "Button2", {70, 120}, {220, 100}, "On", "Sprites/Button_Grey");
    eng::Button* musicOff = panelButton(*p4, "Button3", {310, 120}, {220, 100}, "Off", "Sprites/Button_Grey");
    eng::Button* soundOn = panelButton(*p4, "Button4", {70, -30}, {220, 100}, "On", "Sprites/Button_Grey");
    eng::Button* soundOff = panelButton(*p4, "Button5", {310, -30}, {220, 100}, "Off", "Sprites/Button_Grey");
    auto* marks = p4->addComponent<AudioPanelMarks>();
    marks->soundOn = soundOn->gameObject().getComponent<eng::Image>();
    marks->soundOff = soundOff->gameObject().getComponent<eng::Image>();
    // The MusicSwitch sits on the same object as the BGSoundSwitch, so it is found from there. If
    // there is none, the music fields of marks stay unset and the sound buttons still work.
    if (MusicSwitch* music = sounds.music ? sounds.music->getComponent<MusicSwitch>() : nullptr) {
        musicOn->onClick.addCall(music, "musicOn");
        musicOff->onClick.addCall(music, "musicOff");
        marks->music = music;
        marks->musicOn = musicOn->gameObject().getComponent<eng::Image>();
        marks->musicOff = musicOff->gameObject().getComponent<eng::Image>();
    }
    soundOn->onClick.addCall(soundOn->gameObject().addComponent<Unmute>(), "unmute");
    soundOff->onClick.addCall(soundOff->gameObject().addComponent<Mute>(), "mute");
    // Added after the calls that change music and sound, so that refresh runs when the new state
    // is already in force.
    for (eng::Button* b : {musicOn, musicOff, soundOn, soundOff}) b->onClick.addCall(marks, "refresh");

    // The frame-rate diagnostic under the panels, where nothing else is drawn.
    createFrameRateText(root);

    // Last, so the panels' own behaviours wake before it hides panels 2 to 4.
    auto* ui = canvasObject->addComponent<SettingUI>();
    // Index i opens panel i + 2: button 0 opens panel 2, button 1 panel 3, button 2 panel 4. The
    // fourth button closes the settings and gets no panel call.
    for (int i = 0; i < 3; ++i) addPanelSwitch(*mainButtons[i], *ui, i + 2);
    for (eng::Button* back : {back2, back3, back4}) addPanelSwitch(*back, *ui, 1);
    // Wrapped in std::string so that the argument is a string object; a bare literal would be
    // passed on as a character pointer.
    chinese->onClick.addCall(ui, "changelang", std::string("chi"));
    english->onClick.addCall(ui, "changelang", std::string("eng"));
    auto* blanket = p3->addComponent<BlanketColourChange>();
    for (eng::Button* b : {chinese, english}) b->onClick.addCall(blanket, "blanketColourChange");
    // The sound buttons stay quiet: they press themselves when the scene starts.
    for (eng::Button* b : {mainButtons[0], mainButtons[1], mainButtons[2], mainButtons[3], back2, back3, back4, chinese, english,
                           musicOn, musicOff})
        if (sounds.clicks) b->onClick.addCall(sounds.clicks, "playButtonRSound");
    // Only the canvas component is switched off. The object stays active, so the behaviours on it
    // and on its panels can still wake while nothing is drawn.
    canvasObject->getComponent<eng::Canvas>()->setEnabled(false);
    return out;
}

void createFrameRateText(eng::Transform& parent) {
    // The panels are 760 high around the centre and so end at -380; this text, 50 high at -470,
    // begins at -445 and stays clear of them. It is empty until FPSDisplayer writes into it.
    eng::Text* t = text(parent, "FPSText", {0, -470}, {700, 50}, 30, "");
    t->color = eng::Color{1, 1, 1, 0.7f};
    t->gameObject().addComponent<FPSDisplayer>()->textComponent = t;
}

namespace {

// The quit question has two parts that must change together: the canvas that shows it and the
// BackButtonQuitGame that listens while it is open. Both start disabled, and the No button
// disables both again. Reads m.sounds, which must be filled before.
eng::GameObject* createQuitCanvas(HomeMenu& m) {
    eng::GameObject* canvasObject = eng::ui::createCanvas(objects::kQuitCanvas, kQuitOrder);
    eng::Transform& root = canvasObject->transform();
    // Unlike the fade's image this one remains a tap target, so it not only darkens the menu but
    // also keeps taps from reaching it.
    fullScreen(root, "Dim", nullptr, eng::Color{0, 0, 0, 0.55f});
    eng::Image* box = image(root, "Box", {}, {980, 520}, "Sprites/Panel", kPanelTint);
    eng::Text* question = localisedText(box->transform(), "Question", {0, 130}, {900, 110}, 64, menutexts::kQuitQuestion);
    localisedText(box->transform(), "Hint", {0, 30}, {900, 70}, 36, menutexts::kHoldBackToQuit);
    eng::Button* yes = localisedButton(box->transform(), "ButtonYes", {-220, -140}, {360, 120}, menutexts::kYes, "Sprites/Button_Red", 50);
    eng::Button* no = localisedButton(box->transform(), "ButtonNo", {220, -140}, {360, 120}, menutexts::kNo, "Sprites/Button_Green", 50);
    auto* canvas = canvasObject->getComponent<eng::Canvas>();
    auto* follower = canvasObject->addComponent<TextOnIfParentCanvasOn>();
    follower->QuitCanvas = canvas;
    follower->ExitGameText = question;
    yes->onClick.addCall(canvasObject->addComponent<QuitGame>(), "quitGame");
    auto* quitByKey = canvasObject->addComponent<BackButtonQuitGame>();
    quitByKey->QuitCanvas = canvas;
    // Off while the question is hidden, so that the back key on the home menu does not reach the
    // quitting behaviour.
    quitByKey->setEnabled(false);
    // The listener captures references that are checked on each click instead of raw pointers, so
    // a click after the canvas is gone does nothing.
    eng::Ref<eng::Canvas> canvasRef = canvas;
    eng::Ref<eng::Behaviour> keyRef = quitByKey;
    no->onClick.addListener([canvasRef, keyRef] {
        if (auto* c = canvasRef.get()) c->setEnabled(false);
        if (auto* k = keyRef.get()) k->setEnabled(false);
    });
    for (eng::Button* b : {yes, no}) b->onClick.addCall(m.sounds.clicks, "playButtonRSound");
    canvas->setEnabled(false);
    return canvasObject;
}

/// The opening page: a random loading picture, the intro image of the first arrival and the
/// blinking press-anywhere line; a tap anywhere counts the launch and opens the menu.
eng::GameObject* createLoadingCanvas(HomeMenu& m) {
    // Takes the fade, the sounds, the home canvas and the canvas switch from m, so all four must
    // exist before this is called.
    eng::GameObject* canvasObject = eng::ui::createCanvas(objects::kLoadingCanvas, kLoadingOrder);
    eng::Transform& root = canvasObject->transform();
    fullScreen(root, "Backdrop", nullptr, eng::Color::black());
    // 1500 by 844 is a 16:9 frame (843.75 rounded up); preserveAspect keeps a picture of another
    // shape from being stretched to it.
    eng::Image* picture = image(root, "LoadingImage", {0, 40}, {1500, 844}, "Sprites/Loading_1");
    picture->preserveAspect = true;
    auto* random = picture->gameObject().addComponent<RandomLoadingImageHome>();
    random->_image = picture;
    random->LoadingSprites = {sprite("Sprites/Loading_1"), sprite("Sprites/Loading_2"), sprite("Sprites/Loading_3"),
                              sprite("Sprites/Loading_4")};
    // The intro covers the loading picture on the first arrival only; its logo follows it.
    eng::Image* intro = fullScreen(root, "IntroImage", nullptr, eng::Color::rgb8(12, 20, 38));
    intro->raycastTarget = false;
    intro->gameObject().addComponent<DisappearAfterFirstInstance>()->_image = intro;
    eng::Image* logo = image(intro->transform(), "Logo", {0, 60}, {1000, 500}, "Sprites/Logo");
    logo->preserveAspect = true;
    logo->raycastTarget = false;
    // Disabling an image does not hide its children, so being parented to the intro is not enough
    // to make the logo disappear with it.
    logo->gameObject().addComponent<ImageOnIfPanelOn>()->panelImage = intro;
    eng::Text* line = text(root, "PressAnywhere", {0, -440}, {1600, 90}, 54, "");
    line->gameObject().addComponent<LoadingTextChange>()->_text = line;

    // Created last, so it lies above the picture, the intro and the text line and receives the tap
    // wherever it lands. Although fully transparent, it is still a tap target.
    eng::Image* tapArea = fullScreen(root, "TapAnywhere", nullptr, eng::Color::clear());
    auto* tap = tapArea->gameObject().addComponent<eng::Button>();
    auto* delay = canvasObject->addComponent<LoadDelay>();
    delay->ThisCanvas = canvasObject->getComponent<eng::Canvas>();
    delay->_animatorBlackOut = m.fade;
    delay->_ASfromSounds = m.sounds.muted;
    delay->canvasHomeMenu = m.homeCanvas;
    tap->onClick.addCall(m.sounds.clicks, "playButtonRSound");
    tap->onClick.addCall(m.canvasSwitch, "SwitchDelayF");
    tap->onClick.addCall(m.sounds.music, "loadMusic");
    tap->onClick.addCall(delay, "thisCanvasOff");
    tap->onClick.addCall(canvasObject->addComponent<Logging>(), "increaseLogCount");
    return canvasObject;
}

/// The mode buttons: the match loads at once; the other modes open their canvas or scene when
/// it exists and say in the log that they are not there yet otherwise.
void createHomeButtons(eng::Scene& scene, HomeMenu& m) {
    // Needs the home, settings and quit canvases, the canvas switch, the back key, the camera, the
    // fade and the sounds in m. It fills m.firstTime, and it puts a DisableCameraRotate on the
    // camera holder that createHomeMenu looks up afterwards.
    eng::Transform& root = m.homeCanvas->transform();
    // A plate under the title keeps it readable over the crowd.
    image(root, "TitlePlate", {0, 385}, {700, 230}, "Sprites/Panel", eng::Color{0.05f, 0.08f, 0.16f, 0.8f})->raycastTarget = false;
    // Made after the plate, because later siblings are drawn over earlier ones.
    eng::Text* title = text(root, "Title", {0, 425}, {1040, 160}, 104, "TT STADIUM");
    title->color = kTitleColour;
    eng::Text* welcome = localisedText(root, "WelcomeBack", {0, 318}, {1040, 60}, 40, menutexts::kWelcomeBack);
    welcome->setEnabled(false);
    // Where the greeting would be: a damaged save, kept aside, is told once.
    eng::Image* plate =
        image(root, "SaveProblemPlate", {0, 290}, {1240, 120}, "Sprites/Panel", eng::Color{0.3f, 0.08f, 0.08f, 0.95f});
    plate->raycastTarget = false;
    eng::Text* problem = text(plate->transform(), "SaveProblemNotice", {0, 0}, {1180, 104}, 34, "");
    // The length of the message is not known here, so the text may shrink from 34 down to 16 to
    // fit its box of 1180 by 104.
    problem->bestFit = true;
    problem->minSize = 16;
    problem->maxSize = 34;
    plate->gameObject().addComponent<SaveProblemNotice>()->label = problem;

    eng::Button* play = localisedButton(root, "ButtonPlay", {0, 150}, {700, 160}, menutexts::kPlayMatch, "Sprites/Button_Green", 64);
    auto* change = play->gameObject().addComponent<SceneChange>();
    change->screenName = scenes::kStandardMatch;
    change->loadDelay = kMenuLoadDelay;
    play->onClick.addCall(m.sounds.clicks, "playButtonRSound");
    play->onClick.addCall(m.sounds.music, "enteredGame");
    play->onClick.addCall(m.canvasSwitch, "SwitchDelayF");
    // Comes last, so the click, the music change and the fade are already under way when the load
    // delay starts to count.
    play->onClick.addCall(change, "LoadScene");

    // Each row names either a canvas or a scene and leaves the other null. The null is skipped
    // when the button is wired, so that field of OpenModeButton keeps its default. The caption is
    // a pointer because the label needs the address of the table itself.
    const struct {
        const char* name;
        const LocalisedTexts* caption;
        const char* sprite;
        const char* mode;
        const char* canvas;
        const char* scene;
    } modes[] = {
        {"ButtonLegends", &menutexts::kLegends, "Sprites/Button_Purple", "Legends", objects::kLegendsCanvas, nullptr},
        {"ButtonPractice", &menutexts::kPractice, "Sprites/Button_Blue", "Practice", objects::kPracticeCanvas, nullptr},
        {"ButtonWarmUp", &menutexts::kWarmUp, "Sprites/Button_Orange", "Warm-up", nullptr, scenes::kWarmUp},
        {"ButtonShop", &menutexts::kShop, "Sprites/Button_Yellow", "Shop", objects::kShopCanvas, nullptr},
        {"ButtonDailyRewards", &menutexts::kDailyRewards, "Sprites/Button_Pink", "Daily rewards", objects::kDailyRewardsCanvas, nullptr},
        {"ButtonQuests", &menutexts::kQuests, "Sprites/Button_Red", "Quests", objects::kQuestsCanvas, nullptr},
    };
    // The count must match the number of rows in the table above. The remainder picks the column
    // and the integer division the row: i = 4 gives column 1, row 1, so x = 0 and y = -220. The
    // steps of 470 and 180 leave gaps of 40 both ways between buttons of 430 by 140.
    for (int i = 0; i < 6; ++i) {
        const auto& d = modes[i];
        const eng::Vec2 at{-470.0f + 470.0f * static_cast<float>(i % 3), -40.0f - 180.0f * static_cast<float>(i / 3)};
        eng::Button* b = localisedButton(root, d.name, at, {430, 140}, *d.caption, d.sprite, 48);
        // Wrapped in std::string to compare the characters; comparing two character pointers would
        // only compare addresses.
        if (std::string(d.name) == "ButtonShop") b->gameObject().setTag(tags::kButtonShop);
        auto* open = b->gameObject().addComponent<OpenModeButton>();
        open->modeName = d.mode;
        if (d.canvas) open->canvasName = d.canvas;
        if (d.scene) open->sceneName = d.scene;
        open->_FadeAnimator = m.fade;
        b->onClick.addCall(m.sounds.clicks, "playButtonRSound");
        b->onClick.addCall(open, "openMode");
    }

    eng::Button* settings = localisedButton(root, "ButtonSettings", {-720, -440}, {400, 110}, menutexts::kSettings, "Sprites/Button_Grey", 44);
    eng::Button* quit = localisedButton(root, "ButtonQuit", {720, -440}, {400, 110}, menutexts::kQuit, "Sprites/Button_Grey", 44);

    // Into the settings: black now, the settings over the black 0.2 s later; home clicks and
    // the back key's quit question wait, the camera stops turning.
    auto* rotate = m.camera->transform().parent()->gameObject().addComponent<DisableCameraRotate>();
    // Both behaviours sit on the holder, so the one that stops the turning is given its neighbour
    // on the same object.
    rotate->cameraRotator = m.camera->transform().parent()->gameObject().getComponent<CameraRotator>();
    auto* toSettings = m.homeCanvas->addComponent<Switch_Home_Canvas_2>();
    toSettings->settingsCanvas = m.settingsCanvas;
    toSettings->canvasHomeMenu2 = m.homeCanvas;
    settings->onClick.addCall(m.sounds.clicks, "playButtonRSound");
    settings->onClick.addCall(m.canvasSwitch, "SwitchDelayE");
    settings->onClick.addCall(toSettings, "SwitchDelay");
    // This call and the next have their counterparts on the closing button in createHomeMenu,
    // turnHomeStateToTrue and enableCameraRotate. Whatever is suspended on the way in must be
    // resumed there, or the menu returns without it.
    settings->onClick.addCall(m.backKey, "turnHomeStateToFalse");
    settings->onClick.addCall(rotate, "disableCameraRotate");

    eng::Ref<eng::Canvas> quitCanvas = m.quitCanvas->getComponent<eng::Canvas>();
    quit->onClick.addCall(m.sounds.clicks, "playButtonRSound");
    quit->onClick.addListener([quitCanvas] { if (auto* c = quitCanvas.get()) c->setEnabled(true); });
    // The back key's escapeScript is the quit canvas's BackButtonQuitGame, which starts disabled.
    // Showing the canvas alone would leave the back key without effect on the question.
    quit->onClick.addCall(m.backKey, "enableEscapeScript");

    // Returning players are greeted and the menu answers at once; a first launch asks for consent.
    auto* greeting = welcome->gameObject().addComponent<EnableRayCast>();
    greeting->_text = welcome;
    // Kept in m because its consentCanvas is not set here; that is left to whoever builds the
    // consent page.
    m.firstTime = scene.createGameObject("FirstTimeDetection")->addComponent<FirstTimeDetection>();
    m.firstTime->enableRayCastObject = &welcome->gameObject();
}

}  // namespace

// The order of the steps is a chain of dependencies. Camera, sounds and fade come first, since the
// canvases take pointers to them; settings, quit canvas and back key must exist before
// createHomeButtons, which dereferences them. The calls on the closing button are added at the
// end, because one of them needs a component made by createHomeButtons.
HomeMenu createHomeMenu(eng::Scene& scene) {
    HomeMenu m;
    // A scene left from its pause menu or in slow motion must not leave the menu frozen.
    eng::Time::setTimeScale(1.0f);
    createTagged(scene, "Saving", tags::kSaving, {})->addComponent<Player>();
    m.camera = createMenuCamera(scene);
    m.sounds = createMenuSounds(scene);
    m.fade = createFade(scene);

    m.homeCanvas = eng::ui::createCanvas(objects::kHomeMenuButtonCanvas, kHomeOrder);
    // Clicks come on when the opening page goes (`LoadDelay`).
    m.homeCanvas->getComponent<eng::GraphicRaycaster>()->setEnabled(false);
    // Created before the settings canvas and handed that canvas a few lines down, because the
    // buttons and the opening page call it by pointer.
    m.canvasSwitch = m.homeCanvas->addComponent<Switch_Home_Canvas>();
    m.canvasSwitch->canvasHomeMenu3 = {m.homeCanvas};
    m.canvasSwitch->_animatorBlackOut = m.fade;

    SettingsCanvas settings = createSettingsCanvas(scene, m.sounds);
    m.settingsCanvas = settings.canvas;
    m.canvasSwitch->settingsCanvas = settings.canvas->getComponent<eng::Canvas>();

    m.backKey = m.homeCanvas->addComponent<BackButtonExitMenu>();
    m.quitCanvas = createQuitCanvas(m);
    // Filled in only now, because the quit canvas did not exist when the back key was added. The
    // last of the three fields relies on createQuitCanvas having put a BackButtonQuitGame on that
    // canvas.
    m.backKey->HomeMenuButtonCanvas = m.homeCanvas->getComponent<eng::Canvas>();
    m.backKey->QuitCanvas = m.quitCanvas->getComponent<eng::Canvas>();
    m.backKey->escapeScript = m.quitCanvas->getComponent<BackButtonQuitGame>();

    createHomeButtons(scene, m);
    m.loadingCanvas = createLoadingCanvas(m);
    // On the UI layer, so a prompt's canvas toggler holds their clicks while it is shown.
    for (eng::GameObject* c : {m.homeCanvas, m.quitCanvas, m.settingsCanvas, m.loadingCanvas}) c->setLayer(layers::kUI);

    // Out of the settings: black, then the menu back and clear 0.2 s later.
    settings.close->onClick.addCall(m.canvasSwitch, "SwitchDelayF");
    // The closing button already has its click sound from createSettingsCanvas, so only the calls
    // that lead back to the menu are added here.
    settings.close->onClick.addCall(m.canvasSwitch, "SwitchDelayD");
    settings.close->onClick.addCall(m.backKey, "turnHomeStateToTrue");
    eng::GameObject& holder = m.camera->transform().parent()->gameObject();
    // Finds the component that createHomeButtons added to the holder; if this ran before that
    // function, the lookup would find nothing to call.
    settings.close->onClick.addCall(holder.getComponent<DisableCameraRotate>(), "enableCameraRotate");

    return m;
}

}  // namespace scenes::pieces
