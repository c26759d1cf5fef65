// The main camera's zoom animator and the ready prompt: the zoom-in ends at exactly 47 degrees and
// then leaves the field of view to others; the prompt shows and hides on its triggers.
#include "engine/anim/Animator.h"
#include "engine/ui/Ui.h"
#include "game/camera/CameraAnimations.h"
#include "tests/game/camera/CameraTestScene.h"

namespace {

using camera_test::CameraScene;

using CameraAnimationsTest = CameraScene;

// Plays the camera and prompt controllers on real objects by setting triggers and running engine
// time, then reads the values they drive: the field of view and an image's alpha. A trigger takes
// effect only as frames run, so each check follows some engine time. Both tests repeat a move
// after its opposite, which shows that the controllers can be used again within one scene.
TEST_F(CameraAnimationsTest, ZoomOutThenZoomInEndsAtExactlyFortySeven) {
    ASSERT_TRUE(CameraAnimations::mainCameraZoom()->validate());
    camera->setFieldOfView(47.0f);
    auto* anim = mainCam->addComponent<eng::Animator>();
    anim->setController(CameraAnimations::mainCameraZoom());
    frames(10);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 47.0f) << "idle: the animator leaves the view alone";

    anim->setTrigger(animparams::kE7ZoomOut);
    engine->runSeconds(0.5);
    EXPECT_GT(camera->fieldOfView(), 50.0f) << "zooming out";
    engine->runSeconds(1.0);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 64.0f);

    // Withdrawn first, so that no pending zoom-out can compete with the zoom-in.
    anim->resetTrigger(animparams::kE7ZoomOut);
    anim->setTrigger(animparams::kE7Zoom);
    int framesTo47 = 0;
    // The loop waits for exact equality, as the code that depends on this zoom does. The cap of
    // 300 frames, five seconds, turns a value that settles near 47 into a failure instead of an
    // endless loop.
    while (camera->fieldOfView() != 47.0f && framesTo47 < 300) { frames(1); ++framesTo47; }
    EXPECT_EQ(camera->fieldOfView(), 47.0f) << "the match manager waits for exactly 47";
    // At 60 frames a second the tolerance of 0.05 s allows three frames either way.
    EXPECT_NEAR(framesTo47 / 60.0, CameraAnimations::kZoomSeconds, 0.05);
    engine->runSeconds(1.0);
    EXPECT_TRUE(anim->isName(CameraAnimations::kZoomedIn));
    // A value written from outside has to survive ten frames; a state that still drove the view
    // would pull it back to 47.
    camera->setFieldOfView(64.0f);  // the court-depth swipe zooms out
    frames(10);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 64.0f) << "zoomed in, the animator no longer drives the view";

    // The next game: the prompt zooms out again.
    camera->setFieldOfView(47.0f);
    // Fired from the zoomed-in state, so the controller needs a way out of it and not only from
    // idle.
    anim->setTrigger(animparams::kE7ZoomOut);
    engine->runSeconds(1.5);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 64.0f);
}

TEST_F(CameraAnimationsTest, ReadyPromptShowsAndHidesOnItsTriggers) {
    eng::ui::createEventSystem();
    eng::GameObject* canvas = eng::ui::createCanvas("ReadyCanvas");
    struct Row {
        std::shared_ptr<const eng::AnimatorController> controller;
        const char *show, *hide;
    } rows[] = {{CameraAnimations::readyImage(), animparams::kReadyTrig, animparams::kUnreadyTrig},
                {CameraAnimations::readyText(), animparams::kReadyTextTrig, animparams::kUnreadyTextTrig}};
    for (const Row& r : rows) {
        ASSERT_TRUE(r.controller->validate());
        eng::GameObject* go = eng::ui::createElement(r.controller->name(), canvas->transform());
        // Both controllers drive the colour of an Image on the animator's own object, so the text
        // prompt is given one here too.
        auto* image = go->addComponent<eng::Image>();
        auto* anim = go->addComponent<eng::Animator>();
        anim->setController(r.controller);
        frames(2);
        EXPECT_FLOAT_EQ(image->color.a, 0.0f) << r.show << ": hidden at first";
        // The second round shows that hiding returns the controller to a state from which it can
        // show again.
        for (int round = 0; round < 2; ++round) {
            anim->setTrigger(r.show);
            engine->runSeconds(0.5);
            EXPECT_FLOAT_EQ(image->color.a, 1.0f) << r.show << " round " << round;
            // Each trigger is reset before its opposite is set, so a leftover one can't undo the
            // next move.
            anim->resetTrigger(r.show);
            anim->setTrigger(r.hide);
            engine->runSeconds(0.5);
            EXPECT_FLOAT_EQ(image->color.a, 0.0f) << r.hide << " round " << round;
        }
    }
}

}  // namespace
