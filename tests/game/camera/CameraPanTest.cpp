// The manual pans of the semi-automatic and manual control modes, and the field-of-view buttons.
#include "engine/ui/Ui.h"
#include "game/camera/MoveCamera.h"
#include "game/camera/MovingCamera.h"
#include "game/camera/PanCamLeftNRight.h"
#include "game/camera/PanCamLeftNRight_II.h"
#include "tests/game/camera/CameraTestScene.h"

namespace {

using camera_test::CameraScene;
using camera_test::signedYaw;

// Covers two ways to pan and the buttons that change the field of view. The first pan turns the
// holder on fixed steps while a press is held, so its tests count steps. The second moves the view
// between three places, one for each press, and is watched over frames until it rests. The
// field-of-view buttons act at once on a camera object they are given, with no frames run.
class PressAndHoldPan : public CameraScene {
protected:
    void SetUp() override {
        CameraScene::SetUp();
        // At this size one layout unit is one pixel, so the button's centre lies at kButtonCentre.
        eng::Screen::setSize(1920, 1080);
        eng::ui::createEventSystem();
        eng::GameObject* canvas = eng::ui::createCanvas("Controls", 0);
        button = eng::ui::createElement("PanLeft", canvas->transform(), {0, 0}, {200, 200});
        button->addComponent<eng::Image>();
        pan = button->addComponent<PanCamLeftNRight>();
        pan->CameraHolder = holder;
    }
    // Only hands the event to the input; a frame has to run before the pan sees it.
    void press() { engine->input().pointerDown(1, kButtonCentre); }
    void release() { engine->input().pointerUp(1, kButtonCentre); }

    static constexpr eng::Vec2 kButtonCentre{960, 540};
    eng::GameObject* button = nullptr;
    PanCamLeftNRight* pan = nullptr;
};

TEST_F(PressAndHoldPan, HeldItTurnsAtThirtyDegreesPerSecondAndStopsAtThirtyOne) {
    struct Row {
        PanCamLeftNRight::Press press;
        // At 0.6 degrees a step, 51 steps give 30.6, still under 31, and the 52nd gives 31.2,
        // where the turn stops. The right turn mirrors this.
        float stop;
    } rows[] = {{PanCamLeftNRight::Press::Left, 31.2f}, {PanCamLeftNRight::Press::Right, -31.2f}};
    for (const Row& r : rows) {
        // The pan keeps its own angle beside the holder's transform, so both are reset between
        // rows.
        pan->yRotation = 0;
        holder->transform().setEulerAngles({0, 0, 0});
        pan->pressDirection_ = r.press;
        press();
        frames(1);
        ASSERT_TRUE(pan->PointerDown);
        // Counts the fixed steps that really ran, so the rate doesn't depend on how steps fall
        // within frames.
        const uint64_t from = fixedSteps();
        const float before = pan->yRotation;
        steps(10);
        const float perStep = (pan->yRotation - before) / static_cast<float>(fixedSteps() - from);
        EXPECT_NEAR(std::abs(perStep), 30.0f * 0.02f, 1e-4f);
        // Without the stop, 200 more steps would add 120 degrees.
        steps(200);
        EXPECT_NEAR(pan->yRotation, r.stop, 1e-3f) << "the first value at or beyond 31";
        EXPECT_NEAR(signedYaw(holder->transform().rotation()), r.stop, 1e-2f);
        release();
        frames(1);
        EXPECT_FALSE(pan->PointerDown);
        EXPECT_FALSE(pan->_panCamLeft);
        EXPECT_FALSE(pan->_panCamRight);
    }
}

TEST_F(PressAndHoldPan, ReleaseClearsTheDirectionSoTheNextHoldNeedsItAgain) {
    pan->pressDirection_ = PanCamLeftNRight::Press::Left;
    press();
    steps(5);
    const float held = pan->yRotation;
    EXPECT_GT(held, 2.0f);
    release();
    frames(1);
    // Sets the hold without a direction, and a turn needs both.
    pan->mannualTurnPointerDownToTrue();
    steps(5);
    EXPECT_FLOAT_EQ(pan->yRotation, held) << "held again without a direction: no turn";
    // The hold is still on, so adding a direction is enough to start turning, and a right turn
    // lowers yRotation.
    pan->panCamRight();
    steps(5);
    EXPECT_LT(pan->yRotation, held);
    pan->mannualTurnPointerDownToFalse();
    EXPECT_TRUE(pan->_panCamRight) << "the manual release keeps the direction";
    const float stopped = pan->yRotation;
    steps(5);
    EXPECT_FLOAT_EQ(pan->yRotation, stopped);
}

// The pan sits on an object of its own and needs both the holder and the main camera before the
// first press.
class ThreePositionPan : public CameraScene {
protected:
    void SetUp() override {
        CameraScene::SetUp();
        pan = engine->scene().createGameObject("PanButtons")->addComponent<PanCamLeftNRight_II>();
        pan->CameraHolder = holder;
        pan->theMainCamera = mainCam;
    }
    PanCamLeftNRight_II* pan = nullptr;
};

TEST_F(ThreePositionPan, EachPressMovesOnePosition) {
    enum Pos { FarLeft, Centre, FarRight };
    // Sorts the camera's x into three bands. Anything between them becomes -1, which equals no
    // position, so a view stuck halfway fails the check.
    auto where = [this] {
        const float x = camX();
        if (x <= -1.8f) return FarLeft;
        if (x >= 1.8f) return FarRight;
        return std::abs(x) <= 0.05f ? Centre : static_cast<Pos>(-1);
    };
    struct Row {
        bool left;
        Pos expected;
        bool spent;  // the press ended with the move; one towards the side already reached lingers
    } presses[] = {
        {false, FarRight, true}, {false, FarRight, false},  // already at the far right: stays
        {true, Centre, true},                               // from the far right, left goes to the centre...
        {true, FarLeft, true},                              // ...and only the next press to the far left
        {true, FarLeft, false}, {false, Centre, true}, {false, FarRight, true}, {true, Centre, true},
    };
    ASSERT_EQ(where(), Centre);
    int i = 0;
    for (const Row& p : presses) {
        if (p.left) pan->panCamLeft();
        else pan->panCamRight();
        frames(300);
        EXPECT_EQ(where(), p.expected) << "press " << i << " x " << camX();
        EXPECT_EQ(!(pan->_panCamLeft || pan->_panCamRight), p.spent) << "press " << i;
        // The shift flags must be down even after a press that lingers, since nothing is left to
        // move.
        EXPECT_FALSE(pan->shiftToFarLeftNow || pan->shiftToCenterNow || pan->shiftToFarRightNow) << i;
        const float x = camX();
        // Another second without input shows that a pending press doesn't make the view drift.
        frames(60);
        EXPECT_NEAR(camX(), x, 0.02f) << "press " << i << ": the view rests";
        ++i;
    }
}

using FieldOfViewButtons = CameraScene;

TEST_F(FieldOfViewButtons, BackAndForwardReachTheMainCameraByMessage) {
    // The button holds just the camera's object; the component added here is what receives its
    // message and changes the view.
    mainCam->addComponent<MoveCamera>();
    auto* button = engine->scene().createGameObject("CourtButton")->addComponent<MovingCamera>();
    button->MainCam = mainCam;
    button->moveCameraBack();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 64.0f);
    button->moveCameraForward();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 47.0f);
    button->MainCam = nullptr;
    // Moving back would give 64, so a view still at 47 proves that nothing was sent. A null camera
    // object is logged instead.
    button->moveCameraBack();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 47.0f);
    EXPECT_TRUE(eng::Log::contains("no main camera object"));
}

}  // namespace
