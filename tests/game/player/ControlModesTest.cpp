// Control modes and their buttons, the settings readers on scene start, the mode chooser's
// wrap-around, the speed settings and the pause freeze.
#include <functional>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/AutoCam.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/player/BtnAuto.h"
#include "game/player/BtnSemiAuto.h"
#include "game/player/ControlsChoice.h"
#include "game/player/ControlsToAuto.h"
#include "game/player/ControlsToMannual.h"
#include "game/player/ControlsToSemiAuto.h"
#include "game/player/CtrlsBttnColourChange.h"
#include "game/player/LoadOutSpeedSettings.h"
#include "game/player/MannualPressSpeedButton.h"
#include "game/player/ReadControlsSettings.h"
#include "game/player/ReadControlsSettings2.h"
#include "game/player/SetSpeedTo60.h"
#include "game/player/btnManual.h"
#include "game/player/freeze.h"
#include "game/profile/PrefKeys.h"
#include "tests/game/profile/ProfileTestEngine.h"

namespace {

// Both colours differ from white, which the tests below expect on an image that nothing has
// painted, so chosen, not chosen and untouched can be told apart by exact comparison.
const eng::Color kCyan{0.0f, 0.9f, 0.9f, 1.0f};
const eng::Color kDarkGrey{0.2f, 0.2f, 0.2f, 1.0f};

// The complete state a control mode must leave behind, checked field by field by expectMode. The
// flags belong to the input, the pairs to the extra buttons and autoCam to the enabled state of
// the camera component.
struct ModeExpectation {
    ControlMode mode;
    bool autoFlag, semiFlag, manualFlag;
    bool pairI, pairII;  // the manual pair, the semi-automatic pair
    bool autoCam;
};

// The order matters: row i belongs to modeButton[i] and to the stored preference i + 1, and the
// tests index it both ways. SemiAuto is row 1, so it is checked against a stored 2. Moving a row
// breaks these look-ups.
const ModeExpectation kModes[] = {
    {ControlMode::Auto, true, false, false, false, false, true},
    {ControlMode::SemiAuto, false, true, false, false, true, false},
    {ControlMode::Manual, false, false, true, true, false, false},
};

/// A stadium fixture: the paddle input, the camera holder with its camera, the four extra
/// buttons and a pause menu holding the three mode buttons, each with its switch, its mode
/// button and its colour change.
class ControlModes : public ProfileTestEngine {
protected:
    // The preferences are cleared before the scene is built, so a control choice stored by one
    // test cannot reach the next.
    void SetUp() override {
        ProfileTestEngine::SetUp();
        eng::Prefs::deleteAll();
        build();
    }

    // Creates the whole fixture inside one build block, so components wake with their references
    // already wired. Tests that reset the scene must call it again, because it replaces every
    // pointer the fixture holds.
    void build() {
        eng::Scene& s = scene();
        s.beginBuild();
        input = s.createGameObject("Player_Bat_Holder")->addComponent<InputControls4StadiumV>();
        holder = s.createGameObject("CameraHolder");
        // The holder starts turned away from identity, so the rotation check in expectMode passes
        // only if a mode has straightened it.
        holder->transform().setEulerAngles({10, 30, 0});
        cam = holder->addComponent<AutoCam>();
        for (auto*& b : extra) b = s.createGameObject("Extra");
        pauseMenu = s.createGameObject("PauseMenu");
        // The slot number is the mode index used throughout: slot 0 goes with a stored 1, slot 1
        // with 2 and slot 2 with 3.
        modeButton[0] = addModeButton<ControlsToAuto, BtnAuto>(objects::kBtnAuto);
        modeButton[1] = addModeButton<ControlsToSemiAuto, BtnSemiAuto>(objects::kBtnSemiAuto);
        modeButton[2] = addModeButton<ControlsToMannual, btnManual>(objects::kBtnManual);
        s.endBuild();
    }

    // Switch is the component that changes the controls and carries the references; ModeButton is
    // the one that answers the click message. Both sit on one child of the pause menu together
    // with the image and its colour change, so hiding the menu makes all of them inactive at once.
    template <class Switch, class ModeButton>
    eng::GameObject* addModeButton(const char* name) {
        eng::GameObject* go = scene().createGameObject(name, &pauseMenu->transform());
        auto* sw = go->addComponent<Switch>();
        sw->_inputControls5StadiumV = input;
        // Slots 0 and 1 are the manual pair and slots 2 and 3 the semi-automatic pair. All
        // switches share the same four objects, which is why each mode also has to hide the pair
        // it does not use.
        sw->_buttonLeft_I = extra[0];
        sw->_buttonRight_I = extra[1];
        sw->_buttonLeft_II = extra[2];
        sw->_buttonRight_II = extra[3];
        sw->CameraHolder = holder;
        sw->_autoCam = cam;
        go->addComponent<ModeButton>();
        go->addComponent<eng::Image>();
        auto* paint = go->addComponent<CtrlsBttnColourChange>();
        paint->_cyan = kCyan;
        paint->_darkGrey = kDarkGrey;
        return go;
    }

    // Compares the shared objects with one row of kModes. The rotation is compared as an angle
    // below a small tolerance, since a quaternion that went through arithmetic need not equal
    // identity bit for bit. Every mode is expected to leave the holder unrotated.
    void expectMode(const ModeExpectation& m) {
        EXPECT_EQ(input->_autoControls, m.autoFlag);
        EXPECT_EQ(input->_semiMannualControls, m.semiFlag);
        EXPECT_EQ(input->_fullMannualControls, m.manualFlag);
        EXPECT_EQ(extra[0]->activeSelf(), m.pairI);
        EXPECT_EQ(extra[1]->activeSelf(), m.pairI);
        EXPECT_EQ(extra[2]->activeSelf(), m.pairII);
        EXPECT_EQ(extra[3]->activeSelf(), m.pairII);
        EXPECT_EQ(cam->enabled(), m.autoCam);
        EXPECT_LT(eng::Quat::angle(holder->transform().rotation(), eng::Quat::identity()), 1e-3f);
    }

    /// Sets flags and buttons the opposite way of every mode, so each mode must write them all.
    void scramble() {
        // With all three flags on, a mode that only raised its own flag would leave two others
        // standing and fail expectMode.
        input->_autoControls = input->_semiMannualControls = input->_fullMannualControls = true;
        // Even slots are on and odd slots off, so each pair holds one button in either state. A
        // mode wants both buttons of a pair alike, so it has to change one of them whichever state
        // it wants.
        for (int i = 0; i < 4; ++i) extra[i]->setActive(i % 2 == 0);
        holder->transform().setEulerAngles({10, 30, 0});
    }

    eng::Color colourOf(int i) const { return modeButton[i]->getComponent<eng::Image>()->color; }

    // Set by build and valid until the scene is reset; after a reset they must not be used before
    // build has run again.
    InputControls4StadiumV* input = nullptr;
    eng::GameObject* holder = nullptr;
    AutoCam* cam = nullptr;
    eng::GameObject* extra[4] = {};
    eng::GameObject* pauseMenu = nullptr;
    eng::GameObject* modeButton[3] = {};
};

TEST_F(ControlModes, EachModeSetsItsFlagsButtonsAndCamera) {
    // These call the switch components directly, without a click or a stored preference, so a
    // failure here points at the switch and not at the button around it.
    const std::function<void()> ops[] = {
        [this] { modeButton[0]->getComponent<ControlsToAuto>()->changeControlsToAuto(); },
        [this] { modeButton[1]->getComponent<ControlsToSemiAuto>()->changeControlsToSemiAuto(); },
        [this] { modeButton[2]->getComponent<ControlsToMannual>()->changeControlsToMannual(); },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        scramble();
        // scramble does not touch the camera component, so it is put in the state opposite to the
        // expected one here; otherwise a mode that never wrote it could pass.
        cam->setEnabled(!kModes[i].autoCam);
        ops[i]();
        expectMode(kModes[i]);
    }
}

TEST_F(ControlModes, ModeButtonsApplyTheirModeAndAreRememberedAcrossRuns) {
    // These are message names, matched by spelling and case, and not class names: the third is
    // BtnManual although the component type is btnManual. The index again selects the mode.
    const char* ops[] = {"btnAuto", "btnSemiAuto", "BtnManual"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(ops[i]);
        scramble();
        eng::Button* ui = modeButton[i]->addComponent<eng::Button>();
        // The click travels by name to the mode button's object, the way a button wired up in a
        // scene would reach it, so this also covers the registration of the message.
        ui->onClick.addMessage(modeButton[i], ops[i]);
        ASSERT_TRUE(ui->press());
        expectMode(kModes[i]);
        // The stored number is one above the index, which leaves 0 free to mean that no choice has
        // been made.
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kControlsPref), i + 1);
    }
    // The loop ends with the manual mode, so 3 is the value that has to survive the restart.
    restart();
    EXPECT_EQ(eng::Prefs::getInt(prefkeys::kControlsPref), 3) << "the last choice is on disk";
}

TEST_F(ControlModes, PauseMenuReaderReappliesTheStoredModeAndColoursItsButton) {
    // Only 1 to 3 name a mode. The rows with 0, 4 and -1 cover a missing key and a value just
    // outside either end of the range.
    struct Row {
        int stored;
        int chosen;  // index of the cyan button, -1: nothing applied
    } rows[] = {{1, 0}, {2, 1}, {3, 2}, {0, -1}, {4, -1}, {-1, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        // Each row gets a fresh scene, so colours and flags left by the previous row cannot
        // satisfy the checks of this one.
        engine->resetScene("Fixture");
        build();
        // The 0 row removes the key instead of writing 0, so it also checks that the reader sees a
        // missing preference as 0.
        if (row.stored != 0) eng::Prefs::setInt(prefkeys::kControlsPref, row.stored);
        else eng::Prefs::deleteKey(prefkeys::kControlsPref);
        input->_autoControls = false;
        input->_semiMannualControls = true;  // the set-up's flags
        input->_fullMannualControls = false;
        // The menu is hidden before the reader exists, so the reader has to cope with inactive
        // mode buttons and put the menu back as it was.
        pauseMenu->setActive(false);
        auto* reader = scene().createGameObject("Reader")->addComponent<ReadControlsSettings>();
        // The reference is assigned after the component was added, so the reader may use it no
        // earlier than the frame that follows.
        reader->PauseMenu = pauseMenu;
        engine->frame();

        EXPECT_EQ(reader->controlsPref, row.stored);
        EXPECT_FALSE(pauseMenu->activeSelf()) << "hidden again after the look-up";
        if (row.chosen < 0) {
            EXPECT_FALSE(input->_autoControls);
            EXPECT_TRUE(input->_semiMannualControls) << "the set-up's flags are left alone";
            EXPECT_FALSE(input->_fullMannualControls);
            // White shows that no colour change ran at all, not even the dark grey of a button
            // that was not chosen.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(colourOf(i), eng::Color::white());
            continue;
        }
        expectMode(kModes[row.chosen]);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(colourOf(i), i == row.chosen ? kCyan : kDarkGrey) << i;
    }
}

TEST_F(ControlModes, SettingsReaderClicksTheStoredModesButton) {
    // Here 0 is written as a real value, unlike in the test above, and must lead to no click and
    // no mode.
    for (int stored : {1, 2, 3, 0}) {
        SCOPED_TRACE(stored);
        engine->resetScene("Fixture");
        build();
        eng::Prefs::setInt(prefkeys::kControlsPref, stored);
        eng::GameObject* canvas = scene().createGameObject("Canvas");
        eng::GameObject* panel = scene().createGameObject("Panel2", &canvas->transform());
        int clicks[3] = {};
        for (int i = 0; i < 3; ++i) {
            // The names run from Button1 to Button3, so the number in the name equals the stored
            // value while the click counter is one lower.
            auto* b = scene().createGameObject("Button" + std::to_string(i + 1), &panel->transform())->addComponent<eng::Button>();
            // The listener only counts, so a click here applies no mode; the mode checked below
            // has to be set some other way. It refers to an array local to this pass, so these
            // buttons must not be pressed once the pass is over.
            b->onClick.addListener([&clicks, i] { ++clicks[i]; });
        }
        panel->setActive(false);
        auto* reader = scene().createGameObject("Reader")->addComponent<ReadControlsSettings2>();
        reader->Panel2 = panel;
        engine->frame();

        EXPECT_FALSE(panel->activeSelf());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(clicks[i], i + 1 == stored ? 1 : 0) << i;
        // Subtracting one turns the stored value into a row of kModes. For 0 there is no row, and
        // the flags must still be off as in the newly built input.
        if (stored >= 1) expectMode(kModes[stored - 1]);
        else EXPECT_FALSE(input->_autoControls || input->_semiMannualControls || input->_fullMannualControls);
    }
}

// Puts the chooser and the text it writes to on one object, with cleared preferences. Tests drive
// it through its button methods and then run a frame before they read the text and the stored
// value.
class ModeChooser : public ProfileTestEngine {
protected:
    void SetUp() override {
        ProfileTestEngine::SetUp();
        eng::Prefs::deleteAll();
        eng::GameObject* go = scene().createGameObject("ControlsChoice");
        text = go->addComponent<eng::Text>();
        chooser = go->addComponent<ControlsChoice>();
        chooser->_thisControlsText = text;
    }
    ControlsChoice* chooser = nullptr;
    eng::Text* text = nullptr;
};

TEST_F(ModeChooser, StepsWrapAroundAndTheShownChoiceIsStored) {
    // The expected number follows from counting round 1 to 3. From 1, one step left gives 0, which
    // wraps to 3; two steps left give -1, which wraps to 2; three steps right give 4, which wraps
    // to 1.
    struct Row {
        const char* presses;  // per frame: 'L' left, 'R' right; '|' ends a frame
        const char* shown;
        int stored;
    } rows[] = {
        {"|", "Auto", 1},
        {"L|", "Manual", 3},
        {"L|R|", "Auto", 1},
        {"R|R|", "Manual", 3},
        {"R|R|R|", "Auto", 1},
        {"LL|", "Semi-Auto", 2},  // two presses in one frame go two past the end
        {"RRR|", "Auto", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.presses);
        // The chooser is shared by all rows, so each one has to start again from the first choice.
        chooser->ChoiceNo = 1;
        for (const char* c = row.presses; *c; ++c) {
            if (*c == 'L') chooser->leftButtonControls();
            else if (*c == 'R') chooser->rightButtonControls();
            else engine->frame();
        }
        EXPECT_EQ(text->text, row.shown);
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kControlsPref), row.stored);
    }
}

TEST_F(ModeChooser, ResetShowsAutoAfterItsDelay) {
    chooser->ChoiceNo = 3;
    // This frame brings the text to Manual, so the check after the first wait shows that the reset
    // has not yet acted.
    engine->frame();
    chooser->resetZero();
    engine->runFrames(12);  // 0.2 s
    EXPECT_EQ(text->text, "Manual");
    // Together the two waits make 24 frames, or 0.4 s, so the test pins the delay between 0.2 s
    // and 0.4 s without fixing its exact length.
    engine->runFrames(12);
    EXPECT_EQ(chooser->ChoiceNo, 1);
    EXPECT_EQ(text->text, "Auto");
    EXPECT_EQ(eng::Prefs::getInt(prefkeys::kControlsPref), 1);
}

class SpeedSettings : public ProfileTestEngine {
protected:
    // The time scale is global and outlives the scene, and one test below ends with it at 0. It is
    // put back to 1 so that later tests run at normal speed.
    void TearDown() override {
        eng::Time::setTimeScale(1.0f);
        ProfileTestEngine::TearDown();
    }
};

TEST_F(SpeedSettings, SpeedButtonsAreKeptInTheProfileAndSetTheTimeScaleOnResume) {
    // The speed number counts steps down from full speed, each taking a tenth off the scale: 0
    // gives 1.0, 1 gives 0.9 and 2 gives 0.8.
    struct Row {
        const char* op;
        int speed;
        float scale;
    } rows[] = {{"setSpeedTo60", 2, 0.8f}, {"setSpeedTo80", 1, 0.9f}, {"setSpeedTo100", 0, 1.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.op);
        Player* p = nextScene();
        // Starts from a speed other than the expected one, 2 for the row that expects 0 and 0 for
        // the others, so the button has to change it.
        p->speed = row.speed == 0 ? 2 : 0;
        auto* buttons = scene().createGameObject("SpeedButtons")->addComponent<SetSpeedTo60>();
        // The operation is called by name, so the assertion also catches a name that is not
        // registered.
        ASSERT_TRUE(buttons->callOp(row.op));
        EXPECT_EQ(p->speed, row.speed);

        restart();  // a new run of the game: the profile file holds the choice
        // 0.5 matches none of the rows, so the expected scale can only come from a write after
        // this line.
        eng::Time::setTimeScale(0.5f);
        createProfileHolder();
        eng::GameObject* go = scene().createGameObject("Speed");
        // The test never calls freeze itself; one frame with both components on the object has to
        // be enough to apply the saved speed.
        go->addComponent<freeze>();
        go->addComponent<LoadOutSpeedSettings>();
        engine->frame();
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), row.scale);
    }
}

TEST_F(SpeedSettings, FreezeStopsGameTimeAndUnfreezeResumesAtTheChosenSpeed) {
    Player* p = createProfileHolder();
    p->speed = 1;
    eng::GameObject* go = scene().createGameObject("PauseHolder");
    auto* f = go->addComponent<freeze>();
    engine->frame();
    f->Freeze();
    EXPECT_TRUE(eng::Log::contains("called Freeze on PauseHolder"));
    const float t0 = eng::Time::time();
    // Frames still run at a time scale of 0, but each adds nothing to game time, which is why the
    // next check can ask for exact equality.
    engine->runFrames(30);
    EXPECT_EQ(eng::Time::time(), t0) << "no game time passes while frozen";
    f->UnFreeze();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.9f);
    engine->runFrames(30);
    EXPECT_GT(eng::Time::time(), t0);

    p->speed = 7;  // not a speed: the time scale stays as it is
    f->Freeze();
    f->UnFreeze();
    // The 0 is the scale Freeze set; with no known speed to resume at, UnFreeze leaves it there.
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(eng::Log::contains("unknown speed 7"));
}

TEST_F(SpeedSettings, SpeedButtonHighlightPressesTheSavedSpeedsButtonInLessonsAndTheHomeMenu) {
    // In the scenes where a button is pressed, its index equals the saved speed. The last row is
    // neither a lesson nor the home menu, so its saved 2 must press nothing.
    struct Row {
        const char* scene;
        bool practice;
        int speed;
        int pressed;  // 0: 100, 1: 80, 2: 60, -1: none
    } rows[] = {
        {scenes::kP1, true, 0, 0},
        {scenes::kPBlock, true, 2, 2},
        {scenes::kStartMenu, false, 1, 1},
        {scenes::kStandardMatch, false, 2, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        // The last check also asks that a line is absent, so lines logged by an earlier row have
        // to go first.
        eng::Log::clear();
        engine->resetScene(row.scene);
        Player* p = createProfileHolder();
        p->speed = row.speed;
        auto* marker = scene().createGameObject("What_Scene")->addComponent<What_Scene_Is_This>();
        // The tag lets other components find the marker, and its practice flag is what marks the
        // scene as a lesson.
        marker->gameObject().setTag(tags::kWhatScene);
        marker->Practice_Scene = row.practice;
        int clicks[3] = {};
        eng::Button* b[3];
        for (int i = 0; i < 3; ++i) {
            b[i] = scene().createGameObject("Speed" + std::to_string(i))->addComponent<eng::Button>();
            b[i]->onClick.addListener([&clicks, i] { ++clicks[i]; });
        }
        auto* hl = scene().createGameObject("SpeedPanel")->addComponent<MannualPressSpeedButton>();
        hl->Button100 = b[0];
        hl->Button80 = b[1];
        hl->Button60 = b[2];
        engine->frame();

        EXPECT_TRUE(eng::Log::contains("this game obj is:SpeedPanel"));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(clicks[i], i == row.pressed ? 1 : 0) << i;
        const std::string saved = "saved speed is " + std::to_string(row.speed);
        // The saved speed is logged in the home menu only: the row with speed 1 must produce the
        // line and the other rows must not.
        EXPECT_EQ(eng::Log::contains(saved), std::string(row.scene) == scenes::kStartMenu);
    }
}

}  // namespace
