// The swipe bar at the left edge: court switching once per direction, the maneuver plane's
// poses, the trigger-mode switches, the handle and the camera zoom routines; the warm-up bar's
// colours and switches; the button relay of the plane.
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/BatMe_Trigger_III.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/player/BatMe_Trigger_IV.h"
#include "game/player/ManeuverPlaneMe.h"
#include "game/player/TouchScreen.h"
#include "game/player/TouchScreen_WarmUp.h"
#include "tests/game/player/PaddleTestScene.h"

namespace {

using paddle_test::PaddleScene;

// Plays finger movements into a bar component and checks what a swipe changes: the pose of the
// maneuver plane, which paddle triggers are allowed, the handle's place and the camera's field of
// view. A test first calls addBar with the bar type it wants, which wires the scene and runs a
// frame, and then sends touches, mostly through drag. The relay test needs no bar and moves the
// plane by direct calls.
class SwipeBarScene : public PaddleScene {
protected:
    // Bar also names the matching switch components through its nested types Lobbing and Rallies,
    // so one builder serves both the match bar and the warm-up bar.
    template <class Bar>
    Bar* addBar() {
        eng::Scene& s = engine->scene();
        s.beginBuild();
        // The triggers sit on the paddle because the two switch components are given only the
        // paddle as BatMe.
        trigger = bat->addComponent<BatMe_Trigger_III>();
        triggerWL = bat->addComponent<BatMe_Trigger_III_WL>();
        lobTrigger = bat->addComponent<BatMe_Trigger_IV>();
        eng::GameObject* canvasObject = s.createGameObject("ManeuverCanvas");
        canvas = canvasObject->addComponent<eng::Canvas>();
        eng::GameObject* handleObject = s.createGameObject("Handle", &canvasObject->transform());
        handle = handleObject->addComponent<eng::Image>();
        handle->rectTransform().setAnchoredPosition({-800, 200});
        eng::GameObject* barObject = s.createGameObject("SwipeBar", &canvasObject->transform());
        barImage = barObject->addComponent<eng::Image>();
        Bar* bar = canvasObject->addComponent<Bar>();
        bar->_swipeBarHandle = handle;
        bar->_ManeuverPlane = plane;
        auto* lob = canvasObject->addComponent<typename Bar::Lobbing>();
        lob->BatMe = bat;
        auto* rally = canvasObject->addComponent<typename Bar::Rallies>();
        rally->BatMe = bat;
        bar->_InitiateLobbing = lob;
        bar->_InitiateRallies = rally;
        // Compiled in only for a bar type that has this member, so a bar without the colour fields
        // still builds.
        if constexpr (requires { bar->_swipeBarBlack; }) {
            bar->_swipeBarBlack = barImage;
            bar->_swipedColor = eng::Color{0, 1, 0, 1};
            bar->_nonSwipedColor = eng::Color{0, 0, 0, 1};
        }
        s.endBuild();
        // One frame runs before any touch, so the bar has started before the first finger comes
        // down.
        frame();
        return bar;
    }
    /// A finger on the bar dragged `steps` frames by `dy` pixels per frame, then lifted.
    void drag(float fy, float dy, int steps, float fx = 0.05f) {
        eng::Vec2 p = screen(fx, fy);
        down(p);
        // A frame after the touch and after each move makes dy the movement per frame, which is
        // the speed the bar judges.
        frame();
        for (int i = 0; i < steps; ++i) {
            p = p + eng::Vec2{0, dy};
            move(p);
            frame();
        }
        up(p);
        frame();
    }
    // Compares the rotation by the angle between quaternions, since different Euler angles or the
    // opposite quaternion sign can stand for the same rotation.
    bool atPose(const ManeuverPlane::Pose& pose) const {
        const eng::Transform& t = plane->transform();
        return eng::Vec3::distance(t.position(), pose.position) < 1e-4f &&
               eng::Quat::angle(t.rotation(), eng::Quat::euler(pose.euler)) < 0.01f;
    }
    /// The handle's drop from its starting place, in screen pixels.
    template <class Bar>
    float handleDrop(const Bar& bar) const {
        // Anchored positions are in canvas units, so the scale factor is needed to compare the
        // drop with the screen height. A downward move gives a positive result.
        return (bar._startingHandlePos.y - handle->rectTransform().anchoredPosition().y) * canvas->scaleFactor();
    }

    BatMe_Trigger_III* trigger = nullptr;
    BatMe_Trigger_III_WL* triggerWL = nullptr;
    BatMe_Trigger_IV* lobTrigger = nullptr;
    eng::Canvas* canvas = nullptr;
    eng::Image* handle = nullptr;
    eng::Image* barImage = nullptr;
};

TEST_F(SwipeBarScene, SwitchesCourtsOncePerDirection) {
    auto* bar = addBar<TouchScreen>();
    const float h = static_cast<float>(eng::Screen::height());

    // Too slow, or below the bar, or right of it: nothing.
    drag(0.8f, -4.0f, 5);
    drag(0.25f, -20.0f, 3);
    drag(0.8f, -20.0f, 3, 0.2f);
    EXPECT_FALSE(bar->weInBackCourt || bar->weInFrontCourt);
    EXPECT_EQ(eng::Log::count("Going back court now~"), 0);
    EXPECT_TRUE(atPose(ManeuverPlane::kRallyPose));

    drag(0.8f, -20.0f, 3);
    EXPECT_EQ(eng::Log::count("Going back court now~"), 1) << "one switch for the whole drag";
    EXPECT_TRUE(eng::Log::contains("Plane Moved Back!"));
    EXPECT_TRUE(bar->weInBackCourt);
    EXPECT_FALSE(bar->weInFrontCourt);
    EXPECT_TRUE(atPose(ManeuverPlane::kLobPose));
    EXPECT_TRUE(lobTrigger->isAllowedToTrigger);
    EXPECT_FALSE(triggerWL->isAllowedToTrigger);
    // The handle moves by a fixed share of the screen height, not by the 60 pixels the finger
    // travelled.
    EXPECT_NEAR(handleDrop(*bar), 0.21f * h, 0.01f);
    drag(0.8f, -20.0f, 3);
    EXPECT_EQ(eng::Log::count("Going back court now~"), 1) << "a second swipe down waits for one up";

    drag(0.5f, 20.0f, 3);
    EXPECT_EQ(eng::Log::count("Going front court now~"), 1);
    EXPECT_TRUE(eng::Log::contains("Plane Moved to Middle!"));
    EXPECT_TRUE(bar->weInFrontCourt);
    EXPECT_FALSE(bar->weInBackCourt);
    EXPECT_TRUE(atPose(ManeuverPlane::kRallyPose));
    EXPECT_FALSE(lobTrigger->isAllowedToTrigger);
    EXPECT_TRUE(triggerWL->isAllowedToTrigger);
    EXPECT_NEAR(handleDrop(*bar), 0.0f, 0.01f);
    drag(0.5f, 20.0f, 3);
    EXPECT_EQ(eng::Log::count("Going front court now~"), 1);
    // The swipe up in between has made the downward direction available again, so the count goes
    // to 2.
    drag(0.8f, -20.0f, 2);
    EXPECT_EQ(eng::Log::count("Going back court now~"), 2);
}

TEST_F(SwipeBarScene, ZoomRoutinesEaseTheFieldOfViewToTheCourtsTarget) {
    auto* bar = addBar<TouchScreen>();
    // A single fast step is enough to switch, and it leaves the zoom still under way when the drag
    // ends.
    drag(0.8f, -20.0f, 1);
    EXPECT_TRUE(bar->panCamOutBool);
    EXPECT_FALSE(bar->panCamOutBoolB) << "the one-off jump is done";
    EXPECT_FLOAT_EQ(bar->targetFOV, 64.0f);
    EXPECT_LT(camera->fieldOfView(), 64.0f);
    float last = camera->fieldOfView();
    int n = 0;
    // The bound of 600 frames lets a zoom that never settles end in a failed check and not in an
    // endless loop.
    for (; n < 600 && bar->panCamOutBool; ++n) {
        frame();
        EXPECT_GE(camera->fieldOfView(), last - 1e-4f) << "zooming out never narrows";
        last = camera->fieldOfView();
    }
    EXPECT_FALSE(bar->panCamOutBool) << "the routines stopped";
    EXPECT_NEAR(camera->fieldOfView(), 64.0f, 0.05f);
    // A few spare frames let routines that have just finished leave the scene's list before it is
    // counted.
    frames(3);
    const size_t routines = engine->scene().routineCount();
    EXPECT_EQ(routines, 0u) << "no routine left running";

    drag(0.5f, 20.0f, 1);
    for (n = 0; n < 600 && bar->panCamInBool; ++n) frame();
    EXPECT_FALSE(bar->panCamInBool);
    EXPECT_NEAR(camera->fieldOfView(), 47.0f, 0.05f);
}

TEST_F(SwipeBarScene, WarmUpBarColoursWhileTouchedAndCallsTheWarmUpSwitches) {
    auto* bar = addBar<TouchScreen_WarmUp>();
    const eng::Vec2 p = screen(0.05f, 0.8f);
    down(p);
    frame();
    EXPECT_EQ(barImage->color, bar->_swipedColor);
    // The finger moves 20 pixels in one frame and stays down, so the court switch is seen before
    // the finger is lifted.
    move(p + eng::Vec2{0, -20});
    frame();
    EXPECT_TRUE(bar->weInBackCourt);
    EXPECT_TRUE(lobTrigger->isAllowedToTrigger);
    // The match bar's test watches the WL trigger instead; the two sets of switches act on
    // different rally triggers.
    EXPECT_FALSE(trigger->isAllowedToTrigger) << "the warm-up lob switch turns the plain rally trigger off";
    // Lifted at the place of the last move, so the release adds no movement that could count as
    // another swipe.
    up(p + eng::Vec2{0, -20});
    frame();
    EXPECT_EQ(barImage->color, bar->_nonSwipedColor);
    drag(0.5f, 20.0f, 1);
    EXPECT_TRUE(trigger->isAllowedToTrigger);
    EXPECT_FALSE(lobTrigger->isAllowedToTrigger);
}

TEST_F(SwipeBarScene, ButtonRelayMovesThePlaneByMessage) {
    eng::GameObject* buttons = engine->scene().createGameObject("PlaneButtons");
    auto* relay = buttons->addComponent<ManeuverPlaneMe>();
    relay->PlaneMe = &plane->gameObject();
    // The rally pose comes last on purpose: the call without a plane below asks for the lob pose,
    // so a plane that still moved would be noticed.
    const struct {
        void (ManeuverPlaneMe::*call)();
        const ManeuverPlane::Pose* pose;
    } cases[] = {{&ManeuverPlaneMe::maneuverPlaneMeLB, &ManeuverPlane::kLobPose},
                 {&ManeuverPlaneMe::maneuverPlaneMeSM, &ManeuverPlane::kSmashPose},
                 {&ManeuverPlaneMe::maneuverPlaneMeRA, &ManeuverPlane::kRallyPose}};
    for (const auto& c : cases) {
        (relay->*c.call)();
        EXPECT_TRUE(atPose(*c.pose));
    }
    // The rally pose is the identity: the paddle moves on a horizontal surface.
    EXPECT_NEAR(plane->transform().up().y, 1.0f, 1e-5f);
    // With no plane set, the call must log the gap and leave the old plane where it is.
    relay->PlaneMe = nullptr;
    relay->maneuverPlaneMeLB();
    EXPECT_TRUE(atPose(ManeuverPlane::kRallyPose));
    EXPECT_TRUE(eng::Log::contains("no PlaneMe"));
}

}  // namespace
