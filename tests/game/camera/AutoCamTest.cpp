// The match camera's turn towards the expected landing side: bands, the per-frame approach and
// the centring speed.
#include <cmath>
#include <limits>

#include "game/camera/AutoCam.h"
#include "tests/game/camera/CameraTestScene.h"

namespace {

using camera_test::CameraScene;
using camera_test::signedYaw;

class AutoCamTest : public CameraScene {
protected:
    void SetUp() override {
        CameraScene::SetUp();
        autoCam = holder->addComponent<AutoCam>();
    }
    AutoCam* autoCam = nullptr;
};

TEST_F(AutoCamTest, BandsIncludingTheEdges) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        float x;
        AutoCam::Band band;
        float yaw;  // where the holder settles
    } rows[] = {
        {0.0f, AutoCam::Band::Centre, 0.0f},
        {0.28f, AutoCam::Band::Centre, 0.0f},
        {0.29f, AutoCam::Band::Right, -15.0f},
        {0.6f, AutoCam::Band::Right, -15.0f},
        {-0.29f, AutoCam::Band::Centre, 0.0f},  // above the double -0.29
        {std::nextafter(-0.29f, -1.0f), AutoCam::Band::Left, 20.0f},
        {-0.3f, AutoCam::Band::Left, 20.0f},
        {nan, AutoCam::Band::None, 7.0f},  // no band: the holder keeps its start yaw
    };
    for (const Row& r : rows) {
        EXPECT_EQ(AutoCam::bandOf(r.x), r.band) << r.x;
        holder->transform().setEulerAngles({0, 7, 0});
        autoCam->_AnticipatedMSPos = {r.x, 0.9f, -1.0f};
        frames(240);
        EXPECT_NEAR(signedYaw(holder->transform().rotation()), r.yaw, 0.05f) << r.x;
    }
}

TEST_F(AutoCamTest, OneStepPerFrameByTheBandsFactor) {
    struct Row {
        float x, startYaw, targetYaw, speed, expectedFactor;
    } rows[] = {
        {0.5f, 0.0f, -15.0f, 5.0f, 0.1f},
        {0.5f, 0.0f, -15.0f, 10.0f, 0.1f},  // the centring speed does not touch the side turns
        {-0.5f, 0.0f, 20.0f, 5.0f, 0.1f},
        {0.0f, -15.0f, 0.0f, 5.0f, 0.1f},
        {0.0f, -15.0f, 0.0f, 10.0f, 0.2f},  // after a point: faster back to the centre
    };
    for (const Row& r : rows) {
        holder->transform().setEulerAngles({0, r.startYaw, 0});
        autoCam->_AnticipatedMSPos = {r.x, 0, 0};
        autoCam->_centeringSpeed = r.speed;
        eng::Quat expected = holder->transform().rotation();
        const eng::Quat target = eng::Quat::euler(0, r.targetYaw, 0);
        for (int f = 0; f < 5; ++f) {
            frames(1);
            expected = eng::Quat::lerp(expected, target, r.expectedFactor);
            EXPECT_LT(eng::Quat::angle(holder->transform().rotation(), expected), 0.01f)
                << "x " << r.x << " speed " << r.speed << " frame " << f;
        }
        // Each frame's routine waits a moment and ends: they do not pile up.
        EXPECT_LE(engine->scene().routineCount(), 2u);
    }
}

TEST_F(AutoCamTest, DisabledItLeavesTheHolderAlone) {
    autoCam->_AnticipatedMSPos = {0.6f, 0, 0};
    autoCam->setEnabled(false);
    frames(30);
    EXPECT_NEAR(signedYaw(holder->transform().rotation()), 0.0f, 1e-4f);
    autoCam->setEnabled(true);
    frames(30);
    EXPECT_LT(signedYaw(holder->transform().rotation()), -14.0f);
}

}  // namespace
