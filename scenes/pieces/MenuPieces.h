#pragma once
/// Pieces of the home menu and of every scene with menus: the full-screen fade, the menu camera,
/// the settings canvas ("Canvas" with its four panels), the quit canvas, the opening page with
/// its random loading picture and press-anywhere line, the home canvas with a button per mode,
/// the menu sounds; the frame-rate text is on the settings canvas.
#include "engine/core/Scene.h"

namespace eng {
class Animator;
class AudioSource;
class Button;
}  // namespace eng
class BackButtonExitMenu;
class BGSoundSwitch;
class FirstTimeDetection;
class ButtonRightSound;
class Switch_Home_Canvas;

namespace scenes::pieces {

/// "FadeCanvas" with the full-screen black "BlackOut" image and its animator ("BlackOutInt" 1
/// clears, 2 blacks out, on "BlackOutTrig"); every scene starts by fading from black.
eng::Animator* createFade(eng::Scene& scene);

/// The stadium seen from the stands: "MenuCamHolder" turning slowly (`CameraRotator`) with the
/// main camera (tag "MainCamera", the audio listener, the opening field-of-view ease).
eng::GameObject* createMenuCamera(eng::Scene& scene);

/// The click sound and the menu music (`BGSoundSwitch`), muted under the opening page.
struct MenuSounds {
    ButtonRightSound* clicks = nullptr;
    BGSoundSwitch* music = nullptr;
    /// The source the opening page's first tap unmutes (the music's).
    eng::AudioSource* muted = nullptr;
};
MenuSounds createMenuSounds(eng::Scene& scene);

/// The settings canvas "Canvas" (hidden): panel 1 (control, language, audio, close), panel 2
/// (control modes and game speed), panel 3 (the panel's Chinese / English switch), panel 4
/// (music and sound on/off). `close` is the closing button of panel 1, for the caller to wire.
struct SettingsCanvas {
    eng::GameObject* canvas = nullptr;
    eng::Button* close = nullptr;
};
SettingsCanvas createSettingsCanvas(eng::Scene& scene, const MenuSounds& sounds);

/// The frame-rate text, under the panels of the settings canvas `parent`.
void createFrameRateText(eng::Transform& parent);

/// Everything of the home menu that the modes' own menu parts hang on.
struct HomeMenu {
    eng::GameObject* homeCanvas = nullptr;       ///< "HomeMenuButtonCanvas"
    eng::GameObject* quitCanvas = nullptr;       ///< "QuitCanvas"
    eng::GameObject* loadingCanvas = nullptr;    ///< "LoadingCanvas", the opening page
    eng::GameObject* settingsCanvas = nullptr;   ///< "Canvas"
    /// "FirstTimeDetection": shows its `consentCanvas` (the services' consent) on a first launch.
    FirstTimeDetection* firstTime = nullptr;
    eng::Animator* fade = nullptr;
    eng::GameObject* camera = nullptr;
    Switch_Home_Canvas* canvasSwitch = nullptr;
    BackButtonExitMenu* backKey = nullptr;
    MenuSounds sounds;
};

/// The whole home menu but the modes' own parts. See scenes/StartMenuScene.cpp.
HomeMenu createHomeMenu(eng::Scene& scene);

}  // namespace scenes::pieces
