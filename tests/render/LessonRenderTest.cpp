// A practice lesson in a real window under a private Xvfb, played by the autoplay bot through
// the touch input: mid-drill the target lies glowing on the opponent's half where the lesson
// puts it and the clock shows; at the end the results panel draws the grade letter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Pixels.h"
#include "BotWindowSuite.h"
#include "assets/Image.h"
#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/PngWriter.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/practice/LessonNames.h"
#include "game/practice/Scene2.h"
#include "scenes/AssetResources.h"

namespace {

using namespace eng;
using tt_test::pixel;
using tt_test::Rgb;

constexpr int kWidth = 960, kHeight = 540;

class LessonRender : public tt_test::BotWindowSuite<kWidth, kHeight> {
protected:
    void SetUp() override {
        XvfbSuite::SetUp();
        if (!displayReady()) return;
        openWindow("tt-lesson-render", 5);
        if (HasFatalFailure()) return;
        RunReport::clear();
        ASSERT_TRUE(engine_->loadSceneNow(scenes::kPFHBH));
    }
    /// Pixels of `text`'s rectangle within 0.12 of its colour.
    static int inkedPixels(const assets::Image& img, const Text& text) {
        const Color ink = text.drawColor();
        const Rect r = text.rectTransform().screenRect();
        int inked = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                const Rgb c = pixel(img, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (std::fabs(c.r - ink.r) < 0.12f && std::fabs(c.g - ink.g) < 0.12f && std::fabs(c.b - ink.b) < 0.12f) ++inked;
            }
        return inked;
    }
};

TEST_F(LessonRender, MidDrillTheTargetAndClockShowAndTheResultsDrawTheGrade) {
    // The entry card, the banner and the countdown take a few seconds; then two targets hit.
    Scene2* clock = nullptr;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        desktop_.frameUnpaced(false);
        clock = Scene2::find();
        if (clock && clock->countdowni == 1 && clock->score >= 2) break;
    }
    ASSERT_TRUE(clock && clock->countdowni == 1 && clock->score >= 2) << "the drill did not get going";
    const assets::Image drill = picture("LessonDrill.png");
    const Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);

    // The target's centre is the disc's white eye, the ring around it cyan: both brighter than
    // the table's blue-green top beside it.
    GameObject* target = GameObject::find(objects::kPlaneTarget);
    ASSERT_NE(target, nullptr);
    const Vec3 at = target->transform().position();
    const Vec3 centre = cam->worldToScreenPoint(at);
    const Vec3 ring = cam->worldToScreenPoint(at + Vec3{0.12f, 0, 0});
    const Vec3 beside = cam->worldToScreenPoint(at + Vec3{0, 0, -0.35f});
    const Rgb eye = pixel(drill, centre.x, centre.y), cyan = pixel(drill, ring.x, ring.y), table = pixel(drill, beside.x, beside.y);
    EXPECT_GT(eye.luma(), 0.6f) << "target centre: " << eye.r << ", " << eye.g << ", " << eye.b;
    EXPECT_TRUE(cyan.b > cyan.r + 0.2f && cyan.g > cyan.r + 0.2f && cyan.luma() > table.luma() + 0.15f)
        << "target ring: " << cyan.r << ", " << cyan.g << ", " << cyan.b << " beside the table's " << table.luma();

    auto* time = GameObject::find(objects::kClockText)->getComponent<Text>();
    ASSERT_TRUE(time->isActiveAndEnabled());
    EXPECT_GT(inkedPixels(drill, *time), 200) << "the clock \"" << time->text << "\" is not drawn";

    // To the graded results.
    for (int frame = 0; frame < 60 * 90 && !RunReport::done(); ++frame) desktop_.frameUnpaced(false);
    ASSERT_TRUE(RunReport::done()) << "the lesson was not graded";
    desktop_.frameUnpaced(false);
    const assets::Image results = picture("LessonResults.png");
    auto* grade = GameObject::find("CanvasResults/Image_Results_BG/GradeLetter")->getComponent<Text>();
    ASSERT_TRUE(grade->isActiveAndEnabled());
    EXPECT_FALSE(grade->text.empty());
    EXPECT_GT(inkedPixels(results, *grade), 400) << "the grade \"" << grade->text << "\" is not drawn";
}

}  // namespace
