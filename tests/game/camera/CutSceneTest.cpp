// The legend entry cut-scene: camera switch, the dolly, the second shot, the zoom-out hand-over
// and the skip button at any moment.
#include <functional>

#include "engine/audio/AudioListener.h"
#include "game/camera/CamEntryCutScene.h"
#include "game/camera/InitialCameraManager.h"
#include "game/camera/MatchCameraPoses.h"
#include "game/camera/Skip_Cut_Scene.h"
#include "tests/game/camera/CameraTestScene.h"

namespace {

using camera_test::CameraScene;

// All references between the objects are assigned before endBuild, so no test has to wire
// anything. The starting states are chosen to make changes visible: the second camera is off until
// the manager switches it on, and the flags and live canvas are off, so finding them on later
// means the cut-scene did it.
class CutSceneTest : public CameraScene {
protected:
    void SetUp() override {
        CameraScene::SetUp();
        // SetUp also runs in the middle of a test, where the skip test rebuilds the scene. Without
        // this clear, indices 0 to 4 would still point at objects of the engine that was torn
        // down.
        overlays.clear();
        eng::Scene& s = engine->scene();
        s.beginBuild();
        mainEars = mainCam->addComponent<eng::AudioListener>();
        second = s.createGameObject("SecondCamera");
        second->addComponent<eng::Camera>();
        secondEars = second->addComponent<eng::AudioListener>();
        cut = second->addComponent<CamEntryCutScene>();
        second->setActive(false);
        auto make = [&](const char* name, bool active) {
            eng::GameObject* go = s.createGameObject(name);
            go->setActive(active);
            return go;
        };
        vs = make("VSimage", true);
        flags = make("Flags", false);
        liveCanvas = make("LiveCanvas", false);
        skipButton = make("SkipButton", true);
        // The order of these names matters, because the cut-scene's fields below take the overlays
        // by index, from 0 for the left score to 4 for the swipe handle.
        for (const char* n : {"LeftScore", "RightScore", "HitCounts", "SwipeBar", "SwipeHandle"}) overlays.push_back(make(n, true));
        swipe = s.createGameObject("ManeuverCanvas")->addComponent<TouchScreen>();
        input = s.createGameObject("Player_Bat_Holder")->addComponent<InputControls4StadiumV>();
        cut->_mainCam = mainCam;
        cut->_VSimage = vs;
        cut->_Flags = flags;
        cut->_LiveCanvas = liveCanvas;
        cut->_skip_Button = skipButton;
        cut->_leftScore = overlays[0];
        cut->_rightScore = overlays[1];
        cut->_hitCounts = overlays[2];
        cut->_swipe_Bar = overlays[3];
        cut->_swipe_Handle = overlays[4];
        cut->_TouchScreen_Script = swipe;
        cut->_InputControls4StadiumV = input;
        manager = s.createGameObject("CameraManager")->addComponent<InitialCameraManager>();
        manager->_mainCam = mainCam;
        manager->_secondaryCam = second;
        skip = skipButton->addComponent<Skip_Cut_Scene>();
        skip->_SecCam = second;
        skip->_mainCam = mainCam;
        skip->_Flags = flags;
        s.endBuild();
    }
    /// The main camera has taken over at the start of its descent.
    void expectHandedOver() {
        EXPECT_FALSE(second->activeSelf());
        EXPECT_TRUE(mainCam->activeSelf());
        // The fixture put the main camera at kPlayPos and adds no descent behaviour to it, so
        // standing at the start pose means the hand-over itself moved it.
        EXPECT_LT(eng::Vec3::distance(mainCam->transform().position(), matchcam::kMainCamStart), 1e-4f);
        EXPECT_FALSE(flags->activeSelf());
        EXPECT_TRUE(mainEars->enabled());
        EXPECT_FALSE(secondEars->enabled());
        for (eng::GameObject* o : overlays) EXPECT_FALSE(o->activeSelf()) << o->name() << " stays hidden";
    }
    eng::Vec3 secondPos() const { return second->transform().position(); }

    eng::GameObject *second = nullptr, *vs = nullptr, *flags = nullptr, *liveCanvas = nullptr, *skipButton = nullptr;
    std::vector<eng::GameObject*> overlays;
    eng::AudioListener *mainEars = nullptr, *secondEars = nullptr;
    CamEntryCutScene* cut = nullptr;
    InitialCameraManager* manager = nullptr;
    Skip_Cut_Scene* skip = nullptr;
    TouchScreen* swipe = nullptr;
    InputControls4StadiumV* input = nullptr;
};

TEST_F(CutSceneTest, ShotsRunInOrderAndHandOverToTheMainCamera) {
    // The cameras swap inside this call, so both checks hold before any frame has run. The
    // overlays are checked after one frame.
    manager->setAwake();
    EXPECT_FALSE(mainCam->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    frames(1);
    for (eng::GameObject* o : overlays) EXPECT_FALSE(o->activeSelf()) << o->name();
    EXPECT_TRUE(liveCanvas->activeSelf());
    EXPECT_FALSE(swipe->enabled());
    EXPECT_FALSE(input->enabled());
    EXPECT_LT(eng::Quat::angle(second->transform().rotation(), eng::Quat::euler(20.834f, 90.584f, 0)), 0.01f);

    // First shot: a dolly of 0.025 m per physics step from z 5.336 until below -6.3.
    const uint64_t dollyStart = fixedSteps();
    float lastZ = secondPos().z;
    // Progress is counted in physics steps, since the dolly moves per step and not per frame. The
    // limit of 1000 ends the loop if the dolly never finishes.
    while (cut->justStarted && fixedSteps() - dollyStart < 1000) {
        ASSERT_TRUE(vs->activeSelf());
        ASSERT_GE(lastZ, CamEntryCutScene::kDollyEndZ);
        steps(1);
        // On the step that ends the dolly the camera already stands in the second shot, so its z
        // would no longer be a dolly position.
        lastZ = cut->justStarted ? secondPos().z : lastZ;
    }
    const uint64_t dollySteps = fixedSteps() - dollyStart;
    // 11.636 / 0.025 is 465.4: after 465 steps z is -6.289, still above the end, and step 466
    // brings it to -6.314. The tolerance of one allows for a step taken in the frame before
    // counting began.
    EXPECT_NEAR(static_cast<double>(dollySteps), 466.0, 1.0) << "(5.336 + 6.3) / 0.025 steps";
    EXPECT_FALSE(vs->activeSelf());

    // The same step set up the second shot and began the zoom-out.
    EXPECT_TRUE(flags->activeSelf());
    EXPECT_TRUE(cut->_camZoomOut);
    EXPECT_FALSE(cut->_secondShot);
    EXPECT_LT(eng::Quat::angle(second->transform().rotation(), eng::Quat::euler(80.1f, -68.48f, 0)), 0.01f);
    EXPECT_LT(secondPos().x, 0.3f) << "starts the zoom-out near (0.252, 2.33, -0.23)";
    EXPECT_TRUE(mainEars->enabled()) << "the main camera's listener is untouched until the hand-over";

    // Zoom-out: pulled towards (0.682, 4.993, -0.4) until x reaches 0.64.
    float lastX = secondPos().x;
    for (int f = 0; f < 600 && second->activeSelf(); ++f) {
        lastX = secondPos().x;
        frames(1);
        // On the hand-over frame the second camera is switched off, so the comparison is skipped.
        // An equal x is accepted, as a frame may leave the camera where it was.
        ASSERT_TRUE(!second->activeSelf() || secondPos().x >= lastX) << "moves out steadily";
    }
    EXPECT_GE(secondPos().x, CamEntryCutScene::kZoomOutEndX);
    EXPECT_FALSE(cut->_camZoomOut);
    EXPECT_FALSE(skipButton->activeSelf());
    expectHandedOver();
}

TEST_F(CutSceneTest, SkipJumpsToTheMainCameraFromAnyShot) {
    struct Row {
        const char* when;
        // The condition reads cut through the fixture each time it is called, so it follows the
        // new cut-scene after the rebuild. A captured pointer would still refer to the old scene.
        std::function<bool()> reached;
        bool vsAfter;
    } rows[] = {
        {"first shot", [] { return true; }, true},
        {"zoom-out", [this] { return cut->_camZoomOut; }, false},
    };
    for (const Row& r : rows) {
        // The framework has already run SetUp once, so that engine and its data folder go first.
        // TearDown runs again after the last row as usual.
        TearDown();  // a fresh scene for each row
        SetUp();
        manager->setAwake();
        frames(2);
        for (int f = 0; f < 2000 && !r.reached(); ++f) frames(1);
        ASSERT_TRUE(r.reached()) << r.when;
        skip->skip_Cut_Scene();
        frames(3);
        // The picture is hidden when the dolly ends, so a skip in the first shot finds it showing
        // and a skip in the zoom-out finds it hidden.
        EXPECT_EQ(vs->activeSelf(), r.vsAfter) << r.when << ": the versus picture is left as it was";
        expectHandedOver();
        EXPECT_FALSE(swipe->enabled()) << "the skip does not bring the court-depth swipe back";
    }
}

}  // namespace
