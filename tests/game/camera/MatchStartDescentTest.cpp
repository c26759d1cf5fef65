// The match-start descent: the match and the paddle input are enabled only when the camera has
// arrived, together with the playing culling mask, the start-up UI and the hidden live sign.
#include <algorithm>

#include "game/camera/MatchCameraPoses.h"
#include "game/camera/PanCamOut_III.h"
#include "tests/game/camera/CameraTestScene.h"

namespace {

using camera_test::CameraScene;

// The manager and the paddle input start disabled while the live sign and the score overlay start
// active. Each is therefore in the opposite state to the one expected at some later point, and a
// check cannot pass just because nothing happened.
class DescentTest : public CameraScene {
protected:
    void SetUp() override {
        CameraScene::SetUp();
        eng::Scene& s = engine->scene();
        s.beginBuild();
        live = s.createGameObject("Live");
        overlay = s.createGameObject("ScoreOverlay");
        timer = s.createGameObject("StartUpTimer")->addComponent<startuptimer>();
        timer->_UIitems.push_back(overlay);
        manager = s.createGameObject("PlayOutManager")->addComponent<Play_Out_Manager>();
        manager->setEnabled(false);
        input = s.createGameObject("Player_Bat_Holder")->addComponent<InputControls4StadiumV>();
        input->setEnabled(false);
        mainCam->transform().setLocalPosition({0, 1, 0});  // anywhere: the first step moves it
        descent = mainCam->addComponent<PanCamOut_III>();
        descent->_Live = live;
        descent->_startuptimer = timer;
        descent->_Play_Out_Manager = manager;
        descent->_InputControls4StadiumV = input;
        s.endBuild();
    }
    float gap() const { return eng::Vec3::distance(mainCam->transform().position(), kPlayPos); }

    eng::GameObject* live = nullptr;
    eng::GameObject* overlay = nullptr;
    startuptimer* timer = nullptr;
    Play_Out_Manager* manager = nullptr;
    InputControls4StadiumV* input = nullptr;
    PanCamOut_III* descent = nullptr;
};

TEST_F(DescentTest, TheMatchStartsOnlyOnArrival) {
    // The camera was left at (0, 1, 0), so these two checks show that the first physics step
    // places it at the start pose.
    steps(1);
    EXPECT_FLOAT_EQ(mainCam->transform().position().z, matchcam::kMainCamStart.z);
    EXPECT_GT(mainCam->transform().position().y, 4.5f) << "starts high above the player's end";
    int frame = 0;
    float previousY = mainCam->transform().position().y;
    float firstDrop = 0, largestDrop = 0;
    for (; frame < 600 && !manager->enabled(); ++frame) {
        frames(1);
        const float y = mainCam->transform().position().y;
        // The drop of the first frame is the yardstick for the speed-up: a descent at constant
        // speed would never reach three times this value.
        if (frame == 0) firstDrop = previousY - y;
        largestDrop = std::max(largestDrop, previousY - y);
        previousY = y;
        // The arrival frame turns every condition below around, so it has to leave the loop before
        // they are checked.
        if (manager->enabled()) break;
        // Together with the gap check after the loop, this ties the start to the arrival: the
        // match may start neither before the camera is within kArrival nor a frame after it.
        ASSERT_GT(gap(), PanCamOut_III::kArrival) << "within reach but not started, frame " << frame;
        ASSERT_FALSE(input->enabled()) << frame;
        ASSERT_TRUE(live->activeSelf()) << frame;
        ASSERT_EQ(camera->cullingMask(), 0xffffffffu) << frame;
        ASSERT_FALSE(overlay->activeSelf()) << "the start-up UI stays hidden, frame " << frame;
    }
    ASSERT_TRUE(manager->enabled()) << "the descent never arrived";
    EXPECT_LE(gap(), PanCamOut_III::kArrival);
    EXPECT_GT(largestDrop, 3.0f * firstDrop) << "one more instance per physics step: the descent speeds up";
    EXPECT_TRUE(input->enabled());
    EXPECT_FALSE(live->activeSelf());
    EXPECT_EQ(camera->cullingMask(), 3147541u);
    EXPECT_TRUE(overlay->activeSelf()) << "the start-up UI is back";
    EXPECT_FALSE(descent->justStartedTwo);
    EXPECT_EQ(descent->targetPosY, matchcam::kPlayHeight);

    // Arrived: no new instances, the camera stays put.
    const eng::Vec3 arrived = mainCam->transform().position();
    // The extra frames give a leftover routine time to move the camera or to show up in the count.
    frames(30);
    EXPECT_EQ(engine->scene().routineCount(), 0u);
    EXPECT_LE(eng::Vec3::distance(mainCam->transform().position(), arrived), 1e-5f);
}

TEST_F(DescentTest, MissingStartUpSwitchIsLoggedAndTheMatchStillStarts) {
    // With no switch to call, the descent must still reach the step that enables the manager. 300
    // frames are run without watching for the arrival.
    descent->_startuptimer = nullptr;
    frames(300);
    EXPECT_TRUE(manager->enabled());
    EXPECT_TRUE(eng::Log::contains("no start-up UI switch"));
}

}  // namespace
