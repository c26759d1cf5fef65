/*
 * Runs the settings canvas as four panels with one active at a time. At creation it finds the
 * panels by path, hands their elements to the Panelfade components and hides all but the main one.
 * PanelSelectout fades the active panel's elements and gives the next panel's number to Panelfade,
 * and PanelSelectin starts a panel's fade-in; both record the number in activepanel. A language
 * choice is saved and written over the texts straight away.
 */
#include "game/ui/SettingUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/profile/PrefKeys.h"
#include "game/ui/Objectfade.h"
#include "game/ui/Panelfade.h"
#include "game/ui/SceneLoading.h"

namespace {

// In these scenes lookUp takes panel 2 from the Panel2 reference instead of searching the canvas.
constexpr const char* kLessonScenesWithOwnPanel[] = {scenes::kP1,    scenes::kP1II,           scenes::kPBH,
                                                     scenes::kPBHII, scenes::kPStepAroundFH, scenes::kPStepAroundFHII};

// A missing object is logged here and stored as an empty reference. The helpers below check for
// that, so the other elements still work.
eng::GameObject* at(const std::string& path) {
    eng::GameObject* go = eng::Engine::get().scene().find(path, true);
    if (!go) eng::Log::error("SettingUI: no \"", path, "\"");
    return go;
}

void fadeOut(const eng::Ref<eng::GameObject>& ref, int state, int frames) {
    if (eng::GameObject* go = ref.get())
        if (auto* f = go->getComponent<Objectfade>()) f->nowfade(state, static_cast<float>(frames), 0);
}

void startPanelFadeOut(const eng::Ref<eng::GameObject>& panel, int next, int frames) {
    eng::GameObject* go = panel.get();
    Panelfade* f = go ? go->getComponent<Panelfade>() : nullptr;
    if (f) f->panelfadeout(next, frames);
    else eng::Log::error("SettingUI: a panel without its fade");
}

// A button's words sit in a child text, searched for even while it is off, whereas setText below
// expects the text on the object itself.
void label(const eng::Ref<eng::GameObject>& button, const char* text) {
    eng::GameObject* go = button.get();
    eng::Text* t = go ? go->getComponentInChildren<eng::Text>(true) : nullptr;
    if (t) t->setText(text);
}

void setText(const eng::Ref<eng::GameObject>& object, const char* text) {
    eng::GameObject* go = object.get();
    if (eng::Text* t = go ? go->getComponent<eng::Text>() : nullptr) t->setText(text);
}

}  // namespace

SettingUI::SettingUI() {
    TT_OP(SettingUI, PanelSelectout);
    TT_OP(SettingUI, PanelSelectin);
    TT_OP(SettingUI, changelang);
    TT_OP(SettingUI, gotest);
    TT_OP(SettingUI, clickforads);
}

void SettingUI::lookUp() {
    const std::string root = objects::kSettingsCanvas;
    panel1 = at(root + "/Panel1");
    // Object names count from 1 and the array from 0, so "Button1" becomes P1Button[0]. The fifth
    // slot is not filled here.
    for (int i = 0; i < 4; ++i) P1Button[static_cast<size_t>(i)] = at(root + "/Panel1/Button" + std::to_string(i + 1));
    P1Text = at(root + "/Panel1/Text");
    P1Pic = at(root + "/Panel1/Image");
    bool ownPanel = false;
    for (const char* s : kLessonScenesWithOwnPanel) ownPanel = ownPanel || eng::SceneManager::activeSceneName() == s;
    if (ownPanel) {
        // P2Button, P2Text and speedLabel_ are not looked up on this branch; the text helpers skip
        // those left empty.
        panel2 = Panel2;
    } else {
        panel2 = at(root + "/Panel2");
        for (int i = 0; i < 4; ++i) P2Button[static_cast<size_t>(i)] = at(root + "/Panel2/Button" + std::to_string(i + 1));
        P2Text = at(root + "/Panel2/Text");
        speedLabel_ = at(root + "/Panel2/SpeedLabel");
    }
    panel3 = at(root + "/Panel3");
    for (int i = 0; i < 3; ++i) P3Button[static_cast<size_t>(i)] = at(root + "/Panel3/Button" + std::to_string(i + 1));
    P3Text = at(root + "/Panel3/Text");
    panel4 = at(root + "/Panel4");
    for (int i = 0; i < 5; ++i) P4Button[static_cast<size_t>(i)] = at(root + "/Panel4/Button" + std::to_string(i + 1));
    P4Text = at(root + "/Panel4/Text");
    P4Text1 = at(root + "/Panel4/Text1");
    P4Text2 = at(root + "/Panel4/Text2");
}

void SettingUI::awake() {
    BtnTexts.clear();
    for (eng::GameObject* go : eng::GameObject::findGameObjectsWithTag(tags::kSettingsBtnText)) BtnTexts.emplace_back(go);
    // Must come before the wiring, which copies the references, and before writeTexts, which
    // writes through them.
    lookUp();
    // Each panel fades its own elements in; they are the ones looked up here.
    auto wire = [this](const eng::Ref<eng::GameObject>& panel, auto& buttons, const eng::Ref<eng::GameObject>& text,
                       const eng::Ref<eng::GameObject>& pic) {
        eng::GameObject* go = panel.get();
        Panelfade* f = go ? go->getComponent<Panelfade>() : nullptr;
        if (!f) return;
        // Stops at the shorter of the two lists, so neither is indexed past its end.
        for (size_t i = 0; i < buttons.size() && i < f->Button.size(); ++i) f->Button[i] = buttons[i];
        f->Text = text;
        f->Pic = pic;
        f->maincanvas = &gameObject();
    };
    wire(panel1, P1Button, P1Text, P1Pic);
    wire(panel2, P2Button, P2Text, {});
    wire(panel3, P3Button, P3Text, {});
    wire(panel4, P4Button, P4Text, {});
    activepanel = 1;
    for (auto* p : {&panel2, &panel3, &panel4})
        if (eng::GameObject* go = p->get()) go->setActive(false);
    // Overwrites a value given in set-up, so the fades run with 10 frames unless this is changed
    // after creation.
    fixedframei = 10;
    lang = eng::Prefs::getString(prefkeys::kWhatLang);
    // Other stored values leave the scene's own words in place.
    if (lang == "chi") writeTexts(true);
}

// Switches the main panel's labels after a wait in real time, which a paused game clock does not
// hold up. Missing objects or texts are passed over.
eng::Routine SettingUI::turnBtnText(bool on, float seconds) {
    co_await eng::waitRealtime(seconds);
    if (on) eng::Log::info("TurnBtnTextOn()");
    for (auto& t : BtnTexts)
        if (eng::GameObject* go = t.get())
            if (auto* text = go->getComponent<eng::Text>()) text->setEnabled(on);
}

void SettingUI::PanelSelectout(int whichi2) {
    switch (activepanel) {
        case 1:
            for (int i = 0; i < 4; ++i) fadeOut(P1Button[static_cast<size_t>(i)], 1, fixedframei);
            fadeOut(P1Text, 3, fixedframei);
            fadeOut(P1Pic, 4, fixedframei);
            startPanelFadeOut(panel1, whichi2, fixedframei);
            // The labels go off after 0.01 s, almost at once, and come back 0.7 s after a
            // sub-panel is left.
            startRoutine(turnBtnText(false, kTextOffSeconds));
            break;
        case 2:
        case 3:
        case 4: {
            const int a = activepanel;
            // The back button sits last on panel 2 and first on panels 3 and 4; writeTexts labels
            // these same slots "Go Back".
            fadeOut(a == 2 ? P2Button[3] : a == 3 ? P3Button[0] : P4Button[0], 1, fixedframei);
            fadeOut(a == 2 ? P2Text : a == 3 ? P3Text : P4Text, 3, fixedframei);
            if (a == 4) fadeOut(P4Text1, 3, fixedframei);
            startPanelFadeOut(a == 2 ? panel2 : a == 3 ? panel3 : panel4, whichi2, fixedframei);
            startRoutine(turnBtnText(true, kTextOnSeconds));
            eng::Log::info("Invoke: ", eng::Time::time());
            break;
        }
        default:
            break;
    }
    // Set without waiting for the fade, so a further call works on the new panel. After a number
    // outside 1..4 the next call fades nothing.
    activepanel = whichi2;
}

void SettingUI::PanelSelectin(int whichi) {
    const eng::Ref<eng::GameObject>* panels[] = {&panel1, &panel2, &panel3, &panel4};
    // The check guards the array: 3 reads panels[2], which is panel3, while 0 or 5 would read
    // outside it.
    if (whichi >= 1 && whichi <= 4)
        if (eng::GameObject* go = panels[whichi - 1]->get())
            if (auto* f = go->getComponent<Panelfade>()) f->panelfadein(fixedframei);
    activepanel = whichi;
}

void SettingUI::changelang(const std::string& choice) {
    if (choice != "chi" && choice != "eng") return;
    lang = choice;
    eng::Prefs::setString(prefkeys::kWhatLang, choice);
    // Saved right away, so the choice is there the next time awake reads it.
    eng::Prefs::save();
    writeTexts(choice == "chi");
}

void SettingUI::writeTexts(bool chi) {
    // The panels' titles, so a chosen language is not left half in English.
    setText(P1Text, chi ? "設定" : "Settings");
    setText(P2Text, chi ? "控制" : "Control");
    setText(P3Text, chi ? "語言" : "Language");
    setText(P4Text, chi ? "音效" : "Audio");
    setText(speedLabel_, chi ? "球速" : "Ball speed");
    label(P1Button[0], chi ? "控制" : "Control");
    label(P1Button[1], chi ? "語言" : "Language");
    label(P1Button[2], chi ? "音效" : "Audio");
    label(P1Button[3], chi ? "關閉" : "Close");
    // The control panel's three buttons are the control modes.
    label(P2Button[0], chi ? "自動" : "Auto");
    label(P2Button[1], chi ? "半自動" : "Semi-Auto");
    label(P2Button[2], chi ? "手動" : "Manual");
    label(P2Button[3], chi ? "反回" : "Go Back");
    label(P3Button[0], chi ? "反回" : "Go Back");
    label(P3Button[1], chi ? "中文" : "Chinese");
    label(P3Button[2], chi ? "英文" : "English");
    label(P4Button[0], chi ? "反回" : "Go Back");
    // Slots 1 and 3 are the On buttons and 2 and 4 the Off buttons, after the back button in slot
    // 0.
    label(P4Button[1], chi ? "開" : "On");
    label(P4Button[3], chi ? "開" : "On");
    label(P4Button[2], chi ? "關" : "Off");
    label(P4Button[4], chi ? "關" : "Off");
    setText(P4Text1, chi ? "背景音樂" : "BGM");
    setText(P4Text2, chi ? "音效" : "Sound");
}

void SettingUI::gotest() { sceneflow::load(scenes::kSettingsTest); }
